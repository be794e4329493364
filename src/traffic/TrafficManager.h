#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The ambient-traffic spawner of a mission scene. This holds what the level sets: the most
// vehicles it may count before it stops spawning waves. Spawning comes with the rest of it.
class TrafficManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int trafficLimit = 0;  // vehicles
};

}  // namespace Prowler
