/*
 * Starts an endless scale pulse a fixed delay after each enable.
 */
#include "vehicles/DriveVehicleAnimate.h"

#include "platform/core/Registry.h"
#include "platform/ui/Tween.h"

namespace Prowler {

void DriveVehicleAnimate::Register(platform::Registry& r) {
  r.Component<DriveVehicleAnimate>("Prowler::DriveVehicleAnimate").Method("AnimateBtn", &DriveVehicleAnimate::AnimateBtn);
}

void DriveVehicleAnimate::OnEnable() {
  // Ends the tween and pending call of an earlier showing; a leftover call could otherwise start
  // the pulse before the full delay.
  platform::Tween::Cancel(gameObject());
  CancelInvoke();
  Invoke([this] { AnimateBtn(); }, kStillSeconds);
}

void DriveVehicleAnimate::AnimateBtn() {
  platform::Tween::Scale(gameObject(), glm::vec3(kPulseScale), kHalfPeriodSeconds).SetLoopPingPong();
}

}  // namespace Prowler
