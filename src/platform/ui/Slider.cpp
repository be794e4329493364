/*
 * Keeps a value within a range that may itself change. Reads clamp again, so narrowing the range
 * alters value() without raising onValueChanged.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace platform {

void Slider::Register(Registry& registry) {
  registry.Component<Slider>("Slider")
      .Field("value", &Slider::value_)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

// std::clamp is undefined when its low bound exceeds its high one, hence the sorting: a range of
// 10 to 0 turns 12 into 10.
float Slider::Clamped(float value) const noexcept {
  // A reversed range still bounds the value.
  return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::value() const noexcept { return Clamped(value_); }

void Slider::SetValue(float value) {
  const float before = this->value();
  value_ = Clamped(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) noexcept { value_ = Clamped(value); }

}  // namespace platform
