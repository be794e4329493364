#pragma once

namespace platform {
class Registry;
}

namespace MyCarAI {

// An opponent car's health, in hit points, and what a shot costs it.
struct HealthAttributes {
  float Health = 25.0f;
  float MaxHealth = 25.0f;        // full health, the health bar's full width
  float BulletDamage = 10.0f;     // lost per shot
  float CollisionDamage = 20.0f;  // configuration only: a ram hit brings its own damage

  // Takes HitDamage off the health, which stops at 0.
  void SetDamage(float HitDamage) noexcept { Health = HitDamage < Health ? Health - HitDamage : 0.0f; }
  [[nodiscard]] bool isDead() const noexcept { return Health <= 0.0f; }

  static void Register(platform::Registry& registry);
};

}  // namespace MyCarAI
