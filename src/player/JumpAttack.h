#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The hero's area attack; it also registers the hero as GameConstants::Player, whom enemies hunt
// and wrecks are pulled toward.
class JumpAttack : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int radius = 5;  // m; what stands strictly nearer is hit

  static constexpr int kEnemyDamage = 25;

  // Hurts every enemy, wrecks every traffic car and damages every opponent car within radius.
  void DoAction();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Prowler
