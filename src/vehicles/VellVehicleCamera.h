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

// The chase camera of the mission scenes. After every other update it holds a fixed placement,
// trails the car the vehicle manager points it at, or circles that car under the mouse axes; the
// change-camera key steps through the three.
class VellVehicleCamera : public platform::Component {
 public:
  enum class Mode : int { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };

  static void Register(platform::Registry& registry);

  int Switch = 0;  // kept for scenes; not read
  Mode mode = Mode::SmoothFollow;
  platform::Ref<platform::GameObject> target;               // the placement followed
  platform::Ref<platform::GameObject> targetFixedPosition;  // the placement Fixed takes; target without one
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
  void TakeFixedPlacement();

  CameraRig rig;
};

}  // namespace Prowler
