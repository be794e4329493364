/*
 * Reads the road network from the scene on each call: waypoints come from the child transforms and
 * continuations from the references that still resolve. Nothing is cached, so the returned
 * pointers are a snapshot to use before children or containers are destroyed.
 */
#include "platform/packages/WaypointContainer.h"

#include "platform/core/Registry.h"

namespace platform {

void WaypointContainer::Register(Registry& registry) {
  registry.Component<WaypointContainer>("WaypointContainer")
      .Field("nextContainers", &WaypointContainer::nextContainers)
      .Method("WaypointCount", &WaypointContainer::WaypointCount);
}

std::vector<Transform*> WaypointContainer::Waypoints() const {
  std::vector<Transform*> waypoints;
  const int count = WaypointCount();
  waypoints.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) waypoints.push_back(transform().GetChild(i));
  return waypoints;
}

std::vector<WaypointContainer*> WaypointContainer::NextContainers() const {
  std::vector<WaypointContainer*> next;
  // Dead references are skipped, so the result can be shorter than nextContainers and its indices
  // need not match.
  for (const Ref<WaypointContainer>& container : nextContainers)
    if (WaypointContainer* alive = container.Get()) next.push_back(alive);
  return next;
}

}  // namespace platform
