#include "traffic/TrafficManager.h"

#include "platform/core/Registry.h"

namespace Prowler {

void TrafficManager::Register(platform::Registry& r) {
  r.Component<TrafficManager>("Prowler::TrafficManager").Field("trafficLimit", &TrafficManager::trafficLimit);
}

}  // namespace Prowler
