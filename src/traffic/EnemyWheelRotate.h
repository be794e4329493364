#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A wheel that spins all the time: every frame it turns about its own X axis by kDegreesPerFrame.
class EnemyWheelRotate : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kDegreesPerFrame = 5.0f;

 protected:
  void Update() override;
};

}  // namespace Prowler
