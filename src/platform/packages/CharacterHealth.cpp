/*
 * Keeps a character's health between 0 and its maximum and announces hits and death. TakeDamage
 * updates the state first, then calls the subclass's virtual method, then the public hook, for the
 * hit and again for the death.
 */
#include "platform/packages/CharacterHealth.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
  if (damage.amount < 0) {
    Debug::LogWarning(fmt::format("{}: damage of {} refused", gameObject().Path(), damage.amount));
    return;
  }
  if (isDead || damage.amount == 0) return;
  // The floor absorbs overkill: 25 damage on 10 health leaves 0.
  currentHealth = std::max(currentHealth - static_cast<float>(damage.amount), 0.0f);
  // Dead before any hook runs, so that hits dealt from a listener find the character dead.
  const bool killed = currentHealth <= 0.0f;
  isDead = killed;
  OnDamaged();
  onReceiveDamage.Invoke(damage);
  // Tests this call's own result, not isDead: if a listener dealt a second, fatal hit, that inner
  // call has already announced the death.
  if (!killed) return;
  OnDeath();
  onDead.Invoke();
}

void CharacterHealth::Heal(float amount) {
  // NaN needs its own test because it passes every comparison, and once added it would stay in
  // currentHealth.
  if (std::isnan(amount) || amount < 0.0f) {
    Debug::LogWarning(fmt::format("{}: healing of {} refused", gameObject().Path(), amount));
    return;
  }
  if (isDead || amount == 0.0f) return;
  currentHealth = std::min(currentHealth + amount, maxHealth);
}

void CharacterHealth::SetMaxHealth(float value) {
  // Must be read before maxHealth changes. Raising 100 to 150 turns 100 health into 150 but leaves
  // 60 at 60; lowering it to 50 cuts 60 to 50.
  const bool full = currentHealth >= maxHealth;
  maxHealth = std::max(value, 0.0f);
  currentHealth = full ? maxHealth : std::min(currentHealth, maxHealth);
}

}  // namespace platform
