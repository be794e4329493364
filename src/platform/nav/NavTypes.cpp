/*
 * Passes one registry to the walkable, obstacle and agent components in turn, so a single call
 * registers them.
 */
#include "platform/nav/NavTypes.h"

#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"

namespace platform {

void RegisterNavTypes(Registry& registry) {
  NavWalkable::Register(registry);
  NavObstacle::Register(registry);
  NavAgent::Register(registry);
}

}  // namespace platform
