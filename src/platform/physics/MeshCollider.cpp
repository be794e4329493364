/*
 * Describes a mesh volume to the physics world as a scaled box, hull or hollow, and registers its
 * two fields.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace platform {

VolumeShape MeshCollider::shape() const {
  const glm::vec3 scale = ObjectScale();
  VolumeShape solid = ScaledShape(convex ? VolumeShape::Kind::ConvexMesh : VolumeShape::Kind::Mesh, scale);
  // Scale can be negative: size 2 with scale -3 still gives a half extent of 3.
  solid.halfExtents = glm::abs(meshSize * scale) * 0.5f;
  return solid;
}

void MeshCollider::Register(Registry& registry) {
  registry.Component<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Field("convex", &MeshCollider::convex)
      .Field("meshSize", &MeshCollider::meshSize);
}

}  // namespace platform
