#pragma once

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace platform {

class Registry;

// A light. A disabled light, or one on a hidden object, is off.
class LightSource : public Component {
 public:
  static void Register(Registry& registry);

  float intensity = 1.0f;  // brightness multiplier; 0 is dark
  Color color{1.0f};       // RGBA, 0..1

  [[nodiscard]] bool IsOn() const noexcept { return isActiveAndEnabled(); }
};

}  // namespace platform
