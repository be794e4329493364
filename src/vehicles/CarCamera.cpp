/*
 * Connects the camera component to its CameraRig: the rig holds the motion state, while this class
 * supplies the transform, the target and the tuning. OnEnable prepares that state, and derived
 * cameras then call SmoothFollow or Orbit from their own LateUpdate.
 */
#include "vehicles/CarCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

void CarCamera::Register(platform::Registry& r) {
  r.Component<CarCamera>("Prowler::CarCamera")
      .Field("Switch", &CarCamera::Switch)
      .Field("target", &CarCamera::target)
      .Field("targetFixedPosition", &CarCamera::targetFixedPosition)
      .Field("changeCameraKey", &CarCamera::changeCameraKey)
      .Field("orbitSettings", &CarCamera::orbitSettings)
      .Field("smoothFollowSettings", &CarCamera::smoothFollowSettings)
      .Field("switchSmooth", &CarCamera::switchSmooth)
      .Field("rig", &CarCamera::rig)
      .Method("ResetCamera", &CarCamera::ResetCamera)
      .Method("CameraStuntView", &CarCamera::CameraStuntView);
}

void CarCamera::OnEnable() { rig.Show(transform(), orbitSettings, target.Get()); }

void CarCamera::ResetCamera() { rig.ResetFollow(target.Get()); }

bool CarCamera::ChangeKeyPressed() const { return platform::Engine::Instance().input().GetKeyDown(changeCameraKey); }

void CarCamera::SmoothFollow(float deltaSeconds) {
  rig.SmoothFollow(transform(), target.Get(), smoothFollowSettings, deltaSeconds);
}

void CarCamera::Orbit(std::string_view horizontalAxis, std::string_view verticalAxis, float deltaSeconds) {
  // The rig writes the clamped wanted distance back into orbitSettings, so a zoom carries over to
  // the next frame and to the next time the camera is shown.
  rig.Orbit(transform(), target.Get(), orbitSettings, OrbitInput::Read(horizontalAxis, verticalAxis), deltaSeconds);
}

}  // namespace Prowler
