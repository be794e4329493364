/*
 * Publishes the hero's object for other systems and carries out the area attack. The attack
 * searches the scene by component type when it is triggered, so targets need not register with it.
 */
#include "player/JumpAttack.h"

#include <glm/glm.hpp>

#include "ai/EnemyAI.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "state/GameConstants.h"
#include "traffic/OpponentCarAI.h"
#include "traffic/TrafficCar.h"

namespace Prowler {

namespace {

template <typename T, typename Hit>
void HitWithin(const glm::vec3& centre, float radius, Hit hit) {
  // The distance is taken in three dimensions to the target's origin, not to its collider: with a
  // radius of 5, a target at 4.9 is hit and one at exactly 5 is not.
  for (T* target : platform::Engine::Instance().FindObjectsOfType<T>())
    if (glm::distance(target->transform().position(), centre) < radius) hit(*target);
}

}  // namespace

void JumpAttack::Register(platform::Registry& r) {
  r.Component<JumpAttack>("Prowler::JumpAttack")
      .Field("radius", &JumpAttack::radius)
      .Method("DoAction", &JumpAttack::DoAction);
}

// Registered as soon as the hero exists, so that enemies and cars starting in the same frame
// find it.
void JumpAttack::Awake() { GameConstants::Player = &gameObject(); }

void JumpAttack::Start() { GameConstants::Player = &gameObject(); }

void JumpAttack::DoAction() {
  // Read once, so that all three passes measure from the same point.
  const glm::vec3 centre = transform().position();
  const auto reach = static_cast<float>(radius);
  HitWithin<EnemyAI>(centre, reach, [](EnemyAI& enemy) { enemy.Destroy(kEnemyDamage); });
  HitWithin<TrafficCar>(centre, reach, [](TrafficCar& car) { car.DestroyCar(0.0f); });
  HitWithin<MyCarAI::OpponentCarAI>(centre, reach, [](MyCarAI::OpponentCarAI& car) { car.ApplyBulletDamage(); });
}

}  // namespace Prowler
