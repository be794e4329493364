#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Makes the drive button pulse: each time the button is shown it stays still for a while, then
// scales up and back without end.
class DriveVehicleAnimate : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kStillSeconds = 15.0f;  // after being shown
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kHalfPeriodSeconds = 1.0f;

  void AnimateBtn();

 protected:
  void OnEnable() override;
};

}  // namespace Prowler
