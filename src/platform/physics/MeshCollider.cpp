#include "platform/physics/MeshCollider.h"

#include "platform/core/Registry.h"

namespace platform {

void MeshCollider::Register(Registry& registry) {
  registry.Component<MeshCollider>("MeshCollider")
      .Base<Collider>()
      .Field("convex", &MeshCollider::convex)
      .Field("meshSize", &MeshCollider::meshSize);
}

}  // namespace platform
