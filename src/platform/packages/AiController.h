#pragma once

#include "platform/core/GameObject.h"
#include "platform/packages/CharacterHealth.h"

namespace platform {

class NavAgent;
class Registry;

// A hostile character driven by the package: it has a character health, chases its target once
// it comes within chaseDistance (through its NavAgent when it has an enabled one, else straight
// at moveSpeed) and strikes it every attackInterval seconds while within attackDistance. A strike
// sends the target and its parents "TakeDamage" with a damage record of attackDamage. A dead
// controller stops where it is.
class AiController final : public CharacterHealth {
 public:
  static void Register(Registry& registry);

  AiController() = default;

  Ref<GameObject> target;        // whom it hunts; the object tagged "Player" when not set
  float chaseDistance = 15.0f;   // m: a nearer target is chased
  float attackDistance = 1.5f;   // m: a nearer target is struck instead of chased
  float moveSpeed = 3.5f;        // m/s, when moving without a NavAgent
  int attackDamage = 10;         // health points per strike
  float attackInterval = 1.5f;   // seconds between strikes
  float attackCooldown = 0.0f;   // seconds until the next strike may land
  bool isChasing = false;        // moving toward the target

  void Update() override;

 protected:
  void OnDeath() override;

 private:
  [[nodiscard]] GameObject* CurrentTarget();
  void Chase(GameObject& hunted, NavAgent* agent);
  void Halt(NavAgent* agent);
  void Strike(GameObject& hunted);
};

}  // namespace platform
