/*
 * Strikes what enters the trigger while the hero above it in the hierarchy sprints, and plays the
 * sprint's sounds on request. The two halves share no state: the hit asks the controller directly
 * whether a sprint is on.
 */
#include "player/SprintAttack.h"

#include "ai/EnemyAI.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/ThirdPersonController.h"
#include "platform/physics/Collider.h"
#include "traffic/TrafficCar.h"

namespace Prowler {

void SprintAttack::Register(platform::Registry& r) {
  r.Component<SprintAttack>("Prowler::SprintAttack")
      .Field("WooshSound", &SprintAttack::WooshSound)
      .Field("SprintSound", &SprintAttack::SprintSound)
      .Method("SprintHandler", &SprintAttack::SprintHandler)
      .Method("sprintSound", &SprintAttack::sprintSound)
      .Method("StopSound", &SprintAttack::StopSound);
}

void SprintAttack::SprintHandler() {
  if (WooshSound) WooshSound->Play();
  Invoke([this] { sprintSound(); }, kSprintSoundDelay);
}

void SprintAttack::sprintSound() {
  if (SprintSound) SprintSound->Play();
}

void SprintAttack::StopSound() {
  if (SprintSound) SprintSound->Stop();
}

bool SprintAttack::HeroSprinting() const {
  const auto* hero = GetComponentInParent<platform::ThirdPersonController>();
  return hero && hero->isSprinting;
}

// Sprinting is tested only at the moment of entry, so a body already inside when the sprint begins
// is not hit until it enters again. The car is also sought up the parents, because the touched
// collider may sit on a part of it; the enemy component must be on the touched object itself.
void SprintAttack::OnTriggerEnter(platform::Collider& other) {
  if (!HeroSprinting()) return;
  platform::GameObject& body = other.gameObject();
  if (auto* car = body.GetComponentInParent<TrafficCar>()) car->DestroyCar(0.0f);
  if (auto* enemy = body.GetComponent<EnemyAI>()) enemy->Destroy(kEnemyDamage);
}

}  // namespace Prowler
