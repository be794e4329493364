/*
 * Registers the start delay and the two follower speeds as a plain record, which holds settings
 * and has no behaviour.
 */
#include "traffic/CarMovmentAttributes.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CarMovmentAttributes::Register(platform::Registry& r) {
  r.Record<CarMovmentAttributes>("Prowler::CarMovmentAttributes")
      .Field("waitBeforeMove", &CarMovmentAttributes::waitBeforeMove)
      .Field("Speed", &CarMovmentAttributes::Speed)
      .Field("EscapeSpeed", &CarMovmentAttributes::EscapeSpeed);
}

}  // namespace Prowler
