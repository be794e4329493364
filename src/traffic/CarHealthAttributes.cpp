/*
 * Registers both hit-point values by name; the damage arithmetic is inline in the struct and needs
 * no registry.
 */
#include "traffic/CarHealthAttributes.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CarHealthAttributes::Register(platform::Registry& r) {
  r.Record<CarHealthAttributes>("Prowler::CarHealthAttributes")
      .Field("MaxHealth", &CarHealthAttributes::MaxHealth)
      .Field("CurrentHealth", &CarHealthAttributes::CurrentHealth);
}

}  // namespace Prowler
