/*
 * Spins a dial by a fixed step per frame and judges where it has stopped. Rotate() and
 * StopRotation() only set rotateAble, and StandsAligned() refuses a dial that still turns.
 */
#include "props/LockRing.h"

#include "platform/core/Registry.h"

namespace Prowler {

namespace {

constexpr float kUprightBelow = 5.5f;       // degrees, exclusive
constexpr float kUpsideDownAbove = 175.0f;  // degrees, exclusive
constexpr float kUpsideDownBelow = 185.5f;  // degrees, exclusive

}  // namespace

void LockRing::Register(platform::Registry& r) {
  r.Component<LockRing>("Prowler::LockRing")
      .Field("rotateAble", &LockRing::rotateAble)
      .Field("RotationSpeed", &LockRing::RotationSpeed)
      .Method("Rotate", &LockRing::Rotate)
      .Method("StopRotation", &LockRing::StopRotation);
}

// Expects 0..360, as a negative angle would pass the first test. For example 5, 180 and 185 count,
// while 5.5, 175 and 359 do not.
bool LockRing::IsAligned(float zDegrees) noexcept {
  return zDegrees < kUprightBelow || (zDegrees > kUpsideDownAbove && zDegrees < kUpsideDownBelow);
}

void LockRing::Rotate() { rotateAble = true; }

void LockRing::StopRotation() { rotateAble = false; }

bool LockRing::StandsAligned() const { return !rotateAble && IsAligned(transform().localEulerAngles().z); }

// The identity rotation reads as 0 degrees, so a stopped dial stays aligned. A turning one is not
// stopped by this.
void LockRing::SetUpright() { transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

void LockRing::Update() {
  if (rotateAble) transform().Rotate(glm::vec3(0.0f, 0.0f, RotationSpeed));
}

}  // namespace Prowler
