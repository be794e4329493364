#pragma once

namespace platform {
class Registry;
}

namespace AIPackage {

// An on-foot character's health, in hit points, and what a hit on each part of the body costs.
struct HealthAttributes {
  float Health = 100.0f;           // current
  float MaxHealth = 100.0f;        // full
  float HeadShotDamage = 100.0f;   // lost to a hit at DamagePoint::HeadShot
  float UpperBodyDamage = 50.0f;   // lost to a hit at DamagePoint::UpperBody
  float LowerBodyDamage = 20.0f;   // lost to a hit at DamagePoint::LowerBody

  // Takes HitDamage off the health, which stops at 0.
  void SetDamage(float HitDamage) noexcept { Health = HitDamage < Health ? Health - HitDamage : 0.0f; }
  [[nodiscard]] bool isDead() const noexcept { return Health <= 0.0f; }

  static void Register(platform::Registry& registry);
};

}  // namespace AIPackage
