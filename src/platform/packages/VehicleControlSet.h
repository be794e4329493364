#pragma once

#include "platform/core/Component.h"
#include "platform/packages/CarController.h"

namespace platform {

class Registry;

// One set of the on-screen driving controls (a steering wheel, left/right buttons, a tilt hint).
// Each time the set is shown, every car driving model among the shown objects takes the set's
// steering scheme, so the car steers by the controls the player sees.
class VehicleControlSet final : public Component {
 public:
  static void Register(Registry& registry);

  VehicleControls controls = VehicleControls::SteeringWheel;

  void OnEnable() override;
};

}  // namespace platform
