#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// A traffic vehicle's health, in hit points.
struct CarHealthAttributes {
  float MaxHealth = 100.0f;
  float CurrentHealth = MaxHealth;

  // Takes Damage off the health, which stops at 0.
  void SetDamage(float Damage) noexcept { CurrentHealth = Damage < CurrentHealth ? CurrentHealth - Damage : 0.0f; }
  [[nodiscard]] bool isDead() const noexcept { return CurrentHealth <= 0.0f; }

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
