#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Value.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Registry;

// A screen picture: a sprite tinted by a colour, drawn up to its fill fraction (bars, dials).
// Enabling and disabling the component shows and hides it.
class Image : public Component {
 public:
  static void Register(Registry& registry);

  // The fraction drawn, always read within 0..1 (scene data may hold any number).
  [[nodiscard]] float fillAmount() const noexcept;
  // Stores the fraction clamped to 0..1.
  void SetFillAmount(float amount) noexcept;

  Color color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
  std::shared_ptr<Sprite> sprite;       // empty: a plain coloured rectangle

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
