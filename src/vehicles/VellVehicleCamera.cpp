#include "vehicles/VellVehicleCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

namespace {

VellVehicleCamera::Mode NextMode(VellVehicleCamera::Mode mode) noexcept {
  using Mode = VellVehicleCamera::Mode;
  switch (mode) {
    case Mode::Fixed: return Mode::SmoothFollow;
    case Mode::SmoothFollow: return Mode::MouseOrbit;
    case Mode::MouseOrbit: return Mode::Fixed;
  }
  return Mode::Fixed;
}

}  // namespace

void VellVehicleCamera::Register(platform::Registry& r) {
  r.Enum<Mode>("Prowler::VellVehicleCamera::Mode",
               {{"Fixed", Mode::Fixed}, {"SmoothFollow", Mode::SmoothFollow}, {"MouseOrbit", Mode::MouseOrbit}});
  r.Component<VellVehicleCamera>("Prowler::VellVehicleCamera")
      .Field("Switch", &VellVehicleCamera::Switch)
      .Field("mode", &VellVehicleCamera::mode)
      .Field("target", &VellVehicleCamera::target)
      .Field("targetFixedPosition", &VellVehicleCamera::targetFixedPosition)
      .Field("changeCameraKey", &VellVehicleCamera::changeCameraKey)
      .Field("orbitSettings", &VellVehicleCamera::orbitSettings)
      .Field("smoothFollowSettings", &VellVehicleCamera::smoothFollowSettings)
      .Field("switchSmooth", &VellVehicleCamera::switchSmooth)
      .Field("rig", &VellVehicleCamera::rig)
      .Method("ResetCamera", &VellVehicleCamera::ResetCamera)
      .Method("CameraStuntView", &VellVehicleCamera::CameraStuntView);
}

void VellVehicleCamera::OnEnable() { rig.Show(transform(), orbitSettings, target.Get()); }

void VellVehicleCamera::ResetCamera() { rig.ResetFollow(target.Get()); }

void VellVehicleCamera::LateUpdate() {
  platform::Engine& engine = platform::Engine::Instance();
  if (engine.input().GetKeyDown(changeCameraKey)) mode = NextMode(mode);
  const float deltaSeconds = engine.time().deltaTime;
  switch (mode) {
    case Mode::Fixed: TakeFixedPlacement(); break;
    case Mode::SmoothFollow: rig.SmoothFollow(transform(), target.Get(), smoothFollowSettings, deltaSeconds); break;
    case Mode::MouseOrbit:
      rig.Orbit(transform(), target.Get(), orbitSettings,
                OrbitInput::Read(platform::Input::kMouseXAxis, platform::Input::kMouseYAxis), deltaSeconds);
      break;
  }
}

void VellVehicleCamera::TakeFixedPlacement() {
  const platform::GameObject* placement = targetFixedPosition ? targetFixedPosition.Get() : target.Get();
  if (!placement) return;
  transform().SetPositionAndRotation(placement->transform().position(), placement->transform().rotation());
}

}  // namespace Prowler
