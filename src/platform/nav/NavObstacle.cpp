/*
 * Exposes the obstacle box's size and center to the component registry, under the name
 * NavObstacle.
 */
#include "platform/nav/NavObstacle.h"

#include "platform/core/Registry.h"

namespace platform {

void NavObstacle::Register(Registry& registry) {
  registry.Component<NavObstacle>("NavObstacle")
      .Field("size", &NavObstacle::size)
      .Field("center", &NavObstacle::center);
}

}  // namespace platform
