/*
 * Registers the shooting numbers as one record, which HumanAI carries in its Combat field and
 * reads while attacking.
 */
#include "ai/CombatAtributes.h"

#include "platform/core/Registry.h"

namespace AIPackage {

void CombatAtributes::Register(platform::Registry& r) {
  r.Record<CombatAtributes>("AIPackage::CombatAtributes")
      .Field("DamageToPlayer", &CombatAtributes::DamageToPlayer)
      .Field("FireRate", &CombatAtributes::FireRate)
      .Field("FireDelay", &CombatAtributes::FireDelay);
}

}  // namespace AIPackage
