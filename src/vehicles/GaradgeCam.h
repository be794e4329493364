#pragma once

#include "vehicles/CarCamera.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The garage camera. After every other update it frames the wheels or the roof lights, trails
// the present target, or circles the car stand it was given when shown, under the horizontal and
// vertical axes; the change-camera key steps through the views and the garage sets them.
class GaradgeCam : public CarCamera {
 public:
  enum class Mode : int { FixedAtTyre = 0, FixedAtLight = 1, SmoothFollow = 2, MouseOrbit = 3 };

  static void Register(platform::Registry& registry);

  Mode mode = Mode::MouseOrbit;
  platform::Ref<platform::GameObject> TyrePoint;   // the placement that frames the wheels
  platform::Ref<platform::GameObject> LightPoint;  // the placement that frames the roof lights

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // Follows `placement`, which becomes the target.
  void FollowPoint(const platform::Ref<platform::GameObject>& placement, float deltaSeconds);

  platform::Ref<platform::GameObject> tempTarget;  // the orbit's centre: the target when shown
};

}  // namespace Prowler
