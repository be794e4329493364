/*
 * Places the camera once per frame according to the current mode, after the change key has had its
 * chance to advance that mode. Following and orbiting are handed to SmoothFollow and Orbit; the
 * fixed placement is done here.
 */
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
  // Reached only by a value outside the enumeration, which the next key press thus turns back into
  // Fixed.
  return Mode::Fixed;
}

}  // namespace

void VellVehicleCamera::Register(platform::Registry& r) {
  r.Enum<Mode>("Prowler::VellVehicleCamera::Mode",
               {{"Fixed", Mode::Fixed}, {"SmoothFollow", Mode::SmoothFollow}, {"MouseOrbit", Mode::MouseOrbit}});
  r.Component<VellVehicleCamera>("Prowler::VellVehicleCamera").Base<CarCamera>().Field("mode", &VellVehicleCamera::mode);
}

void VellVehicleCamera::LateUpdate() {
  // Stepping before the switch lets the new mode place the camera in the same frame.
  if (ChangeKeyPressed()) mode = NextMode(mode);
  const float deltaSeconds = platform::Engine::Instance().time().deltaTime;
  switch (mode) {
    case Mode::Fixed: TakeFixedPlacement(); break;
    case Mode::SmoothFollow: SmoothFollow(deltaSeconds); break;
    case Mode::MouseOrbit: Orbit(platform::Input::kMouseXAxis, platform::Input::kMouseYAxis, deltaSeconds); break;
  }
}

void VellVehicleCamera::TakeFixedPlacement() {
  const platform::GameObject* placement = targetFixedPosition ? targetFixedPosition.Get() : target.Get();
  // With neither object set, the camera stays where it is.
  if (!placement) return;
  transform().SetPositionAndRotation(placement->transform().position(), placement->transform().rotation());
}

}  // namespace Prowler
