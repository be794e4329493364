/*
 * Makes the physics components and the ray hit record known to the registry, delegating to each
 * component's own Register.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

// Collider is registered ahead of the volume types, since MeshCollider, for one, names it as its
// base. RaycastHit is a plain record without a Register of its own, so its fields are listed here;
// a field added to it has to be added to this list too.
void RegisterPhysicsTypes(Registry& registry) {
  RigidBody::Register(registry);
  Collider::Register(registry);
  BoxCollider::Register(registry);
  SphereCollider::Register(registry);
  CapsuleCollider::Register(registry);
  MeshCollider::Register(registry);
  CharacterMotor::Register(registry);
  WheelCollider::Register(registry);
  // A ray's meeting, as weapons hand it to what they hit.
  registry.Record<RaycastHit>("RaycastHit")
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Field("collider", &RaycastHit::collider)
      .Field("rigidbody", &RaycastHit::rigidbody);
}

}  // namespace platform
