/*
 * Registers the fields of a damage record and uses that registered description to turn a record
 * into a generic value for messages.
 */
#include "platform/packages/DamageInfo.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace platform {

void DamageInfo::Register(Registry& registry) {
  registry.Record<DamageInfo>("DamageInfo")
      .Field("amount", &DamageInfo::amount)
      .Field("receiver", &DamageInfo::receiver);
}

Value DamageInfo::ToValue() const {
  return DescribeType<DamageInfo>(Engine::Instance().registry())->read(this);
}

}  // namespace platform
