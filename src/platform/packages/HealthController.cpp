/*
 * Regenerates health over time on top of the shared damage handling. Each hit that takes health
 * restarts recoveryWait through OnDamaged, and Update counts it down before healing.
 */
#include "platform/packages/HealthController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace platform {

void HealthController::Register(Registry& registry) {
  registry.Component<HealthController>("HealthController")
      .Base<CharacterHealth>()
      .Field("healthRecovery", &HealthController::healthRecovery)
      .Field("healthRecoveryDelay", &HealthController::healthRecoveryDelay)
      .Field("recoveryWait", &HealthController::recoveryWait);
}

HealthController* HealthController::Find() {
  Engine* engine = Engine::TryInstance();
  return engine ? engine->FindObjectOfType<HealthController>() : nullptr;
}

void HealthController::Update() {
  if (isDead || healthRecovery <= 0.0f || currentHealth >= maxHealth) return;
  const float dt = Time::deltaTime();
  if (recoveryWait > 0.0f) {
    recoveryWait = std::max(recoveryWait - dt, 0.0f);
    // The frame that ends the wait heals nothing; regeneration starts on the next one.
    return;
  }
  // At 5 points per second, a 0.02 s frame adds 0.1.
  currentHealth = std::min(currentHealth + healthRecovery * dt, maxHealth);
}

}  // namespace platform
