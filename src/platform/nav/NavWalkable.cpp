/*
 * Exposes the walkable box's size and center to the component registry, under the name
 * NavWalkable.
 */
#include "platform/nav/NavWalkable.h"

#include "platform/core/Registry.h"

namespace platform {

void NavWalkable::Register(Registry& registry) {
  registry.Component<NavWalkable>("NavWalkable")
      .Field("size", &NavWalkable::size)
      .Field("center", &NavWalkable::center);
}

}  // namespace platform
