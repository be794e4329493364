/*
 * Clamps the fill fraction on write and again on read, because the registered field binds the raw
 * member and so bypasses SetFillAmount. A stored 1.5 reads as 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace platform {

void Image::Register(Registry& registry) {
  registry.Component<Image>("Image")
      .Field("color", &Image::color)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("sprite", &Image::sprite)
      .Method("SetFillAmount", &Image::SetFillAmount);
}

float Image::fillAmount() const noexcept { return std::clamp(fillAmount_, 0.0f, 1.0f); }

void Image::SetFillAmount(float amount) noexcept { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace platform
