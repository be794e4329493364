#pragma once

namespace platform {
class Registry;
}

namespace AIPackage {

// How an armed character shoots.
struct CombatAtributes {
  float DamageToPlayer = 10.0f;  // hit points one shot costs its target
  float FireRate = 1.0f;         // seconds between shots while attacking
  float FireDelay = 1.0f;        // seconds of waiting before each attack phase starts

  static void Register(platform::Registry& registry);
};

}  // namespace AIPackage
