#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {

class Registry;

// The position of a scrolled view, 0 at one end and 1 at the other.
class Scrollbar : public Component {
 public:
  static void Register(Registry& registry);

  // The position, always read within 0..1 (scene data may hold any number).
  [[nodiscard]] float value() const noexcept;
  // Stores the position clamped to 0..1 and raises onValueChanged when that changes it.
  void SetValue(float value);

  Hook<float> onValueChanged;  // carries the new position

 private:
  float value_ = 0.0f;
};

}  // namespace platform
