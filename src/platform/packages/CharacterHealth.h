#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "platform/packages/DamageInfo.h"

namespace platform {

class Registry;

// The health of a character: the hero's health controller and the AI controller build on it.
// Health starts full when the object wakes; damage takes it down to 0, where the character dies
// once and for good.
class CharacterHealth : public Component {
 public:
  static void Register(Registry& registry);

  float maxHealth = 100.0f;      // health points
  float currentHealth = 100.0f;  // health points; set to maxHealth when the object wakes
  bool isDead = false;           // health reached 0; damage and healing are ignored from then on

  Hook<DamageInfo> onReceiveDamage;  // every hit that took health, after it was taken
  Hook<> onDead;                     // once, when health reaches 0

  // Answers the message "TakeDamage". Amounts of 0, and hits on the dead, do nothing; a negative
  // amount is refused with a warning line.
  void TakeDamage(const DamageInfo& damage);
  // Adds health up to maxHealth; nothing for the dead or for 0. A negative amount, or one that is
  // not a number, is refused with a warning line.
  void Heal(float amount);
  // A new maximum: a character at full health stays full, any other keeps its health (at most
  // the new maximum).
  void SetMaxHealth(float value);

  void Awake() override;

 protected:
  CharacterHealth() = default;

  // Called after a hit took health, before the hooks run.
  virtual void OnDamaged() {}
  // Called once when health reaches 0, before onDead runs.
  virtual void OnDeath() {}
};

}  // namespace platform
