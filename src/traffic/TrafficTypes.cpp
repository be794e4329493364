#include "traffic/TrafficTypes.h"

#include "traffic/CarDropPoint.h"
#include "traffic/TrafficManager.h"

namespace Prowler {

void RegisterTrafficTypes(platform::Registry& registry) {
  TrafficManager::Register(registry);
  CarDropPoint::Register(registry);
}

}  // namespace Prowler
