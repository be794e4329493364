/*
 * Registers the opponent car's health values as a record; the car lowers Health through SetDamage,
 * and the health bar reads it against MaxHealth.
 */
#include "traffic/HealthAttributes.h"

#include "platform/core/Registry.h"

namespace MyCarAI {

void HealthAttributes::Register(platform::Registry& r) {
  r.Record<HealthAttributes>("MyCarAI::HealthAttributes")
      .Field("Health", &HealthAttributes::Health)
      .Field("MaxHealth", &HealthAttributes::MaxHealth)
      .Field("BulletDamage", &HealthAttributes::BulletDamage)
      .Field("CollisionDamage", &HealthAttributes::CollisionDamage);
}

}  // namespace MyCarAI
