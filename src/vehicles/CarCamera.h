#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "vehicles/CameraOrbitSettings.h"
#include "vehicles/CameraRig.h"
#include "vehicles/CameraSmoothFollowSettings.h"

namespace platform {
class Registry;
}

namespace Prowler {

// What the player's car cameras share: the target, the change-camera key, the tuning of the
// smooth follow and the orbit, and the motion model with its state. Each camera drives its own
// views after every other update; this base cannot stand in a scene by itself.
class CarCamera : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int Switch = 0;  // kept for scenes; not read
  platform::Ref<platform::GameObject> target;               // the placement followed
  platform::Ref<platform::GameObject> targetFixedPosition;  // the chase camera's fixed view; the garage uses none
  std::string changeCameraKey = "C";
  CameraOrbitSettings orbitSettings;
  CameraSmoothFollowSettings smoothFollowSettings;
  bool switchSmooth = false;  // kept for scenes; not read

  // Starts the smooth-follow state afresh from the target.
  void ResetCamera();
  // Has no effect.
  void CameraStuntView() {}

  [[nodiscard]] const CameraRig& rigState() const noexcept { return rig; }

 protected:
  // When shown: the orbit starts from the camera's present placement, the follow state afresh.
  void OnEnable() override;
  void LateUpdate() override = 0;

  // The change-camera key went down this frame.
  [[nodiscard]] bool ChangeKeyPressed() const;
  void SmoothFollow(float deltaSeconds);
  // Circles the target under the two named axes and the scroll wheel.
  void Orbit(std::string_view horizontalAxis, std::string_view verticalAxis, float deltaSeconds);

  CameraRig rig;
};

}  // namespace Prowler
