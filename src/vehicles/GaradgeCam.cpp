/*
 * Chooses each frame what the garage camera looks at and how it moves, leaving the motion itself
 * to SmoothFollow and Orbit. The views share the inherited target: the tyre and light views
 * overwrite it through FollowPoint, the trailing view uses it as it stands, and the orbit restores
 * it from the copy taken in OnEnable. That copy must therefore be taken before the orbit view
 * runs.
 */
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
  // Reached only when mode holds a number outside the four enumerators, which then steps to the
  // tyre view.
  return Mode::FixedAtTyre;
}

}  // namespace

void GaradgeCam::Register(platform::Registry& r) {
  r.Enum<Mode>("Prowler::GaradgeCam::Mode", {{"FixedAtTyre", Mode::FixedAtTyre},
                                             {"FixedAtLight", Mode::FixedAtLight},
                                             {"SmoothFollow", Mode::SmoothFollow},
                                             {"MouseOrbit", Mode::MouseOrbit}});
  r.Component<GaradgeCam>("Prowler::GaradgeCam")
      .Base<CarCamera>()
      .Field("mode", &GaradgeCam::mode)
      .Field("TyrePoint", &GaradgeCam::TyrePoint)
      .Field("LightPoint", &GaradgeCam::LightPoint)
      .Field("tempTarget", &GaradgeCam::tempTarget);
}

void GaradgeCam::OnEnable() {
  tempTarget = target;
  CarCamera::OnEnable();
}

void GaradgeCam::LateUpdate() {
  const float deltaSeconds = platform::Engine::Instance().time().deltaTime;
  // The key steps to the next view, which this frame already shows; after the orbit comes the wheel view.
  if (ChangeKeyPressed()) mode = NextMode(mode);
  switch (mode) {
    case Mode::FixedAtTyre: FollowPoint(TyrePoint, deltaSeconds); break;
    case Mode::FixedAtLight: FollowPoint(LightPoint, deltaSeconds); break;
    // When the key steps here from the light view, target is still LightPoint unless it was set
    // elsewhere, so the camera keeps following that placement.
    case Mode::SmoothFollow: SmoothFollow(deltaSeconds); break;
    case Mode::MouseOrbit:
      target = tempTarget;
      Orbit(kHorizontalAxis, kVerticalAxis, deltaSeconds);
      break;
  }
}

void GaradgeCam::FollowPoint(const platform::Ref<platform::GameObject>& placement, float deltaSeconds) {
  target = placement;
  SmoothFollow(deltaSeconds);
}

}  // namespace Prowler
