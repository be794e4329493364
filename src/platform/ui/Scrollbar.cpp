/*
 * Keeps a scroll position and announces changes to it. SetValue compares clamped readings, so if
 * value_ holds a raw 3, SetValue(1) stores 1 without raising onValueChanged.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace platform {

void Scrollbar::Register(Registry& registry) {
  registry.Component<Scrollbar>("Scrollbar")
      .Field("value", &Scrollbar::value_)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}

float Scrollbar::value() const noexcept { return std::clamp(value_, 0.0f, 1.0f); }

void Scrollbar::SetValue(float value) {
  const float before = this->value();
  value_ = std::clamp(value, 0.0f, 1.0f);
  if (value_ != before) onValueChanged.Invoke(value_);
}

}  // namespace platform
