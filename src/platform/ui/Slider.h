#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {

class Registry;

// A handle dragged along a track between minValue and maxValue.
class Slider : public Component {
 public:
  static void Register(Registry& registry);

  // The value, always read within the range (scene data may hold any number).
  [[nodiscard]] float value() const noexcept;
  // Stores the value clamped to the range and raises onValueChanged when that changes it.
  void SetValue(float value);
  // As SetValue, without raising onValueChanged.
  void SetValueWithoutNotify(float value) noexcept;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  Hook<float> onValueChanged;  // carries the new value

 private:
  [[nodiscard]] float Clamped(float value) const noexcept;

  float value_ = 0.0f;
};

}  // namespace platform
