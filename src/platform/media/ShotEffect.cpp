/*
 * Moves shots in straight lines towards fixed targets and drops them on arrival. Fire() and FireAt
 * both pass through the two-point Fire, which refuses inactive effects and counts the shot. Update
 * then advances all shots by the same step.
 */
#include "platform/media/ShotEffect.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

// Fire is overloaded, so the cast selects the version without arguments.
void ShotEffect::Register(Registry& r) {
  r.Component<ShotEffect>("ShotEffect")
      .Field("speed", &ShotEffect::speed)
      .Field("range", &ShotEffect::range)
      .Field("muzzle", &ShotEffect::muzzle)
      .Field("shotsFired", &ShotEffect::shotsFired)
      .Method("Fire", static_cast<void (ShotEffect::*)()>(&ShotEffect::Fire))
      .Method("FireAt", &ShotEffect::FireAt)
      .Method("IsFlying", &ShotEffect::IsFlying);
}

Transform& ShotEffect::MuzzleTransform() const {
  GameObject* from = muzzle.Get();
  return from ? from->transform() : transform();
}

void ShotEffect::Fire() {
  const Transform& from = MuzzleTransform();
  Fire(from.position(), from.position() + from.forward() * range);
}

void ShotEffect::FireAt(glm::vec3 target) { Fire(MuzzleTransform().position(), target); }

void ShotEffect::Fire(glm::vec3 from, glm::vec3 to) {
  if (!enabled() || IsGone() || !gameObject().activeInHierarchy()) return;
  shots_.push_back({from, to});
  ++shotsFired;
}

void ShotEffect::Update() {
  const float step = std::max(0.0f, speed) * Time::deltaTime();
  for (Shot& shot : shots_) {
    const glm::vec3 toTarget = shot.target - shot.position;
    const float distance = glm::length(toTarget);
    // With a step of 2, a shot 5 away goes to 3, then 1, then lands exactly on its target.
    // Snapping also avoids dividing by a zero distance.
    shot.position = distance <= step ? shot.target : shot.position + toTarget * (step / distance);
  }
  // Exact comparison works because arrival assigns the target itself.
  std::erase_if(shots_, [](const Shot& s) { return s.position == s.target; });
}

void ShotEffect::OnDisable() { shots_.clear(); }

}  // namespace platform
