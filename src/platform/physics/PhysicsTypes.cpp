#include "platform/physics/PhysicsTypes.h"

#include "platform/core/Registry.h"

namespace platform {

void RegisterPhysicsTypes(Registry& /*registry*/) {}

}  // namespace platform
