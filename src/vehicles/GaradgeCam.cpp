#include "vehicles/GaradgeCam.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace Prowler {

namespace {

constexpr std::string_view kHorizontalAxis = "Horizontal";
constexpr std::string_view kVerticalAxis = "Vertical";

GaradgeCam::Mode NextMode(GaradgeCam::Mode mode) noexcept {
  using Mode = GaradgeCam::Mode;
  switch (mode) {
    case Mode::FixedAtTyre: return Mode::FixedAtLight;
    case Mode::FixedAtLight: return Mode::SmoothFollow;
    case Mode::SmoothFollow: return Mode::MouseOrbit;
    case Mode::MouseOrbit: return Mode::FixedAtTyre;
  }
  return Mode::FixedAtTyre;
}

}  // namespace

void GaradgeCam::Register(platform::Registry& r) {
  r.Enum<Mode>("Prowler::GaradgeCam::Mode", {{"FixedAtTyre", Mode::FixedAtTyre},
                                             {"FixedAtLight", Mode::FixedAtLight},
                                             {"SmoothFollow", Mode::SmoothFollow},
                                             {"MouseOrbit", Mode::MouseOrbit}});
  r.Component<GaradgeCam>("Prowler::GaradgeCam")
      .Field("Switch", &GaradgeCam::Switch)
      .Field("mode", &GaradgeCam::mode)
      .Field("target", &GaradgeCam::target)
      .Field("targetFixedPosition", &GaradgeCam::targetFixedPosition)
      .Field("TyrePoint", &GaradgeCam::TyrePoint)
      .Field("LightPoint", &GaradgeCam::LightPoint)
      .Field("tempTarget", &GaradgeCam::tempTarget)
      .Field("changeCameraKey", &GaradgeCam::changeCameraKey)
      .Field("orbitSettings", &GaradgeCam::orbitSettings)
      .Field("smoothFollowSettings", &GaradgeCam::smoothFollowSettings)
      .Field("switchSmooth", &GaradgeCam::switchSmooth)
      .Field("rig", &GaradgeCam::rig)
      .Method("ResetCamera", &GaradgeCam::ResetCamera)
      .Method("CameraStuntView", &GaradgeCam::CameraStuntView);
}

void GaradgeCam::OnEnable() {
  tempTarget = target;
  rig.Show(transform(), orbitSettings, target.Get());
}

void GaradgeCam::ResetCamera() { rig.ResetFollow(target.Get()); }

void GaradgeCam::LateUpdate() {
  platform::Engine& engine = platform::Engine::Instance();
  const float deltaSeconds = engine.time().deltaTime;
  // The key steps to the next view, which this frame already shows; after the orbit comes the wheel view.
  if (engine.input().GetKeyDown(changeCameraKey)) mode = NextMode(mode);
  switch (mode) {
    case Mode::FixedAtTyre: FollowPoint(TyrePoint, deltaSeconds); break;
    case Mode::FixedAtLight: FollowPoint(LightPoint, deltaSeconds); break;
    case Mode::SmoothFollow: rig.SmoothFollow(transform(), target.Get(), smoothFollowSettings, deltaSeconds); break;
    case Mode::MouseOrbit:
      target = tempTarget;
      rig.Orbit(transform(), target.Get(), orbitSettings, OrbitInput::Read(kHorizontalAxis, kVerticalAxis),
                deltaSeconds);
      break;
  }
}

void GaradgeCam::FollowPoint(const platform::Ref<platform::GameObject>& placement, float deltaSeconds) {
  target = placement;
  rig.SmoothFollow(transform(), target.Get(), smoothFollowSettings, deltaSeconds);
}

}  // namespace Prowler
