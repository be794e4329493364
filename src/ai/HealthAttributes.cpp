/*
 * Registers health and the cost of a hit on each body part as one record, which HumanAI carries in
 * its Health field and lowers through SetDamage.
 */
#include "ai/HealthAttributes.h"

#include "platform/core/Registry.h"

namespace AIPackage {

void HealthAttributes::Register(platform::Registry& r) {
  r.Record<HealthAttributes>("AIPackage::HealthAttributes")
      .Field("Health", &HealthAttributes::Health)
      .Field("MaxHealth", &HealthAttributes::MaxHealth)
      .Field("HeadShotDamage", &HealthAttributes::HeadShotDamage)
      .Field("UpperBodyDamage", &HealthAttributes::UpperBodyDamage)
      .Field("LowerBodyDamage", &HealthAttributes::LowerBodyDamage);
}

}  // namespace AIPackage
