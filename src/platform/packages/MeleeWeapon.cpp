/*
 * Reports which objects a melee attack touches. Attack opens a timed window and empties the hit
 * list, Update runs the window down, and the trigger callbacks pass colliders to Hit, which
 * filters them and raises onHit.
 */
#include "platform/packages/MeleeWeapon.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"

namespace platform {

void MeleeWeapon::Register(Registry& registry) {
  registry.Component<MeleeWeapon>("MeleeWeapon")
      .Field("damage", &MeleeWeapon::damage)
      .Field("hitWindow", &MeleeWeapon::hitWindow)
      .Field("attackButton", &MeleeWeapon::attackButton)
      .Field("onHit", &MeleeWeapon::onHit)
      .Field("windowLeft", &MeleeWeapon::windowLeft)
      .Method("Attack", &MeleeWeapon::Attack);
}

void MeleeWeapon::Attack() {
  windowLeft = hitWindow;
  hitThisAttack_.clear();
}

void MeleeWeapon::Update() {
  // The frame that starts an attack does not count down, so the window begins at its full length.
  if (!attackButton.empty() && Engine::Instance().input().GetButtonDown(attackButton)) Attack();
  else windowLeft = std::max(windowLeft - Time::deltaTime(), 0.0f);
}

void MeleeWeapon::OnDisable() {
  windowLeft = 0.0f;
  hitThisAttack_.clear();
}

void MeleeWeapon::Hit(Collider& other) {
  if (!attacking()) return;
  GameObject& receiver = other.gameObject();
  // Comparing roots excludes the whole attacker, including sibling limbs.
  if (&receiver.transform().root() == &transform().root()) return;
  const bool alreadyHit = std::any_of(hitThisAttack_.begin(), hitThisAttack_.end(),
                                      [&](const Ref<GameObject>& hit) { return hit == &receiver; });
  if (alreadyHit) return;
  // Recorded before the hook runs, so a listener that causes another contact cannot count this
  // object twice.
  hitThisAttack_.emplace_back(&receiver);
  onHit.Invoke(DamageInfo{damage, Ref<GameObject>(&receiver)});
}

}  // namespace platform
