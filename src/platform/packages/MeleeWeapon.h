#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "platform/packages/DamageInfo.h"

namespace platform {

class Registry;

// A melee strike (fist, kick, club) on an object with a trigger volume, such as a child at the
// hero's hand. An attack opens a hit window of hitWindow seconds; every object whose volume is
// inside the trigger during the window is hit once per attack, and onHit is raised with a damage
// record of `damage` naming that object. The attacker's own tree is never hit. The strike deals
// no damage by itself: what a hit does is up to onHit's receivers.
class MeleeWeapon final : public Component {
 public:
  static void Register(Registry& registry);

  int damage = 10;             // health points carried by each hit's record
  float hitWindow = 0.3f;      // seconds an attack can land hits
  std::string attackButton;    // virtual button that attacks when pressed; empty: only Attack()
  Hook<DamageInfo> onHit;
  float windowLeft = 0.0f;     // seconds the current attack can still land hits; 0 when idle

  // Starts an attack (or restarts the window of the running one, hitting each object once more).
  void Attack();
  [[nodiscard]] bool attacking() const noexcept { return windowLeft > 0.0f; }

  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { Hit(other); }
  void OnTriggerStay(Collider& other) override { Hit(other); }

 private:
  void Hit(Collider& other);

  std::vector<Ref<GameObject>> hitThisAttack_;
};

}  // namespace platform
