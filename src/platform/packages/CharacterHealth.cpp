#include "platform/packages/CharacterHealth.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace platform {

void CharacterHealth::Register(Registry& registry) {
  registry.Component<CharacterHealth>("CharacterHealth")
      .Field("maxHealth", &CharacterHealth::maxHealth)
      .Field("currentHealth", &CharacterHealth::currentHealth)
      .Field("isDead", &CharacterHealth::isDead)
      .Field("onReceiveDamage", &CharacterHealth::onReceiveDamage)
      .Field("onDead", &CharacterHealth::onDead)
      .Method("TakeDamage", &CharacterHealth::TakeDamage)
      .Method("Heal", &CharacterHealth::Heal)
      .Method("SetMaxHealth", &CharacterHealth::SetMaxHealth);
}

void CharacterHealth::Awake() { currentHealth = maxHealth; }

void CharacterHealth::TakeDamage(const DamageInfo& damage) {
  if (isDead || damage.amount <= 0) return;
  currentHealth = std::max(currentHealth - static_cast<float>(damage.amount), 0.0f);
  // Dead before any hook runs, so that hits dealt from a listener find the character dead.
  const bool killed = currentHealth <= 0.0f;
  isDead = killed;
  OnDamaged();
  onReceiveDamage.Invoke(damage);
  if (!killed) return;
  OnDeath();
  onDead.Invoke();
}

void CharacterHealth::Heal(float amount) {
  if (isDead || amount <= 0.0f) return;
  currentHealth = std::min(currentHealth + amount, maxHealth);
}

void CharacterHealth::SetMaxHealth(float value) {
  const bool full = currentHealth >= maxHealth;
  maxHealth = std::max(value, 0.0f);
  currentHealth = full ? maxHealth : std::min(currentHealth, maxHealth);
}

}  // namespace platform
