#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
struct DamageInfo;
}  // namespace platform

namespace Prowler {

// On the hero: turns the character kit's melee hits into damage on the game's own targets (human
// AI, opponent cars, traffic cars, enemies, city pedestrians), each that the struck object
// carries.
class DamageCaster : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr int kEnemyDamage = 2;

  void Damage(const platform::DamageInfo& damage);
};

}  // namespace Prowler
