#include "platform/physics/RigidBody.h"

#include "platform/core/Registry.h"

namespace platform {

void RigidBody::Register(Registry& registry) {
  registry.Component<RigidBody>("RigidBody")
      .Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic);
}

}  // namespace platform
