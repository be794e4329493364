#pragma once

#include <string>

#include "platform/core/Component.h"
#include "vehicles/CameraOrbitSettings.h"
#include "vehicles/CameraRig.h"
#include "vehicles/CameraSmoothFollowSettings.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The garage camera. After every other update it frames the wheels or the roof lights, trails
// the present target, or circles the car stand it was given when shown, under the horizontal and
// vertical axes; the change-camera key steps through the views and the garage sets them.
class GaradgeCam : public platform::Component {
 public:
  enum class Mode : int { FixedAtTyre = 0, FixedAtLight = 1, SmoothFollow = 2, MouseOrbit = 3 };

  static void Register(platform::Registry& registry);

  int Switch = 0;  // kept for scenes; not read
  Mode mode = Mode::MouseOrbit;
  platform::Ref<platform::GameObject> target;               // the placement followed
  platform::Ref<platform::GameObject> targetFixedPosition;  // kept for scenes; no view uses it
  platform::Ref<platform::GameObject> TyrePoint;            // the placement that frames the wheels
  platform::Ref<platform::GameObject> LightPoint;           // the placement that frames the roof lights
  std::string changeCameraKey = "C";
  CameraOrbitSettings orbitSettings;
  CameraSmoothFollowSettings smoothFollowSettings;
  bool switchSmooth = false;  // kept for scenes; not read

  void ResetCamera();
  // Has no effect.
  void CameraStuntView() {}

  [[nodiscard]] const CameraRig& rigState() const noexcept { return rig; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // Follows `placement`, which becomes the target.
  void FollowPoint(const platform::Ref<platform::GameObject>& placement, float deltaSeconds);

  platform::Ref<platform::GameObject> tempTarget;  // the orbit's centre: the target when shown
  CameraRig rig;
};

}  // namespace Prowler
