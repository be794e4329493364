/*
 * Forwards to the platform clock's unscaled readings and keeps no state, so callers get times that
 * slowing or pausing the game does not affect.
 */
#include "state/RealTime.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace Prowler {

float RealTime::time() { return platform::Time::unscaledTime(); }

float RealTime::deltaTime() { return platform::Time::unscaledDeltaTime(); }

void RealTime::Register(platform::Registry& r) {
  r.Class<RealTime>("Prowler::RealTime")
      .StaticMethod("time", &RealTime::time)
      .StaticMethod("deltaTime", &RealTime::deltaTime);
}

}  // namespace Prowler
