/*
 * Turns the local edge lengths into a solid scaled by the object, on top of what ScaledShape()
 * fills in.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace platform {

VolumeShape BoxCollider::shape() const {
  const glm::vec3 scale = ObjectScale();
  VolumeShape solid = ScaledShape(VolumeShape::Kind::Box, scale);
  // A mirrored object has a negative scale, so the sign is dropped: size 2 at scale -3 gives
  // half-extent 3.
  solid.halfExtents = glm::abs(size * scale) * 0.5f;
  return solid;
}

void BoxCollider::Register(Registry& registry) {
  registry.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace platform
