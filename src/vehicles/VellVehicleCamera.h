#pragma once

#include "vehicles/CarCamera.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The chase camera of the mission scenes. After every other update it holds a fixed placement
// (targetFixedPosition, or the target without one), trails the car the vehicle manager points it
// at, or circles that car under the mouse axes; the change-camera key steps through the three.
class VellVehicleCamera : public CarCamera {
 public:
  enum class Mode : int { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };

  static void Register(platform::Registry& registry);

  Mode mode = Mode::SmoothFollow;

 protected:
  void LateUpdate() override;

 private:
  void TakeFixedPlacement();
};

}  // namespace Prowler
