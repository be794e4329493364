#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Registry;

// One stretch of the city's road (or pavement) network: its waypoints are the object's direct
// children in child order, and nextContainers lists the stretches that continue it (several at a
// junction, none at a dead end). Traffic and pedestrians drive a container's waypoints in order
// and then go on into one of its next containers.
class WaypointContainer final : public Component {
 public:
  static void Register(Registry& registry);

  std::vector<Ref<WaypointContainer>> nextContainers;

  [[nodiscard]] std::vector<Transform*> Waypoints() const;
  [[nodiscard]] int WaypointCount() const { return transform().childCount(); }
  // The next containers that still exist, in list order.
  [[nodiscard]] std::vector<WaypointContainer*> NextContainers() const;
};

}  // namespace platform
