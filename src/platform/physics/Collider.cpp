#include "platform/physics/Collider.h"

#include "platform/core/Registry.h"
#include "platform/physics/RigidBody.h"

namespace platform {

RigidBody* Collider::attachedRigidbody() const { return GetComponentInParent<RigidBody>(); }

Bounds Collider::BoxBounds(glm::vec3 size) const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::vec3 half = glm::abs(size) * 0.5f;
  // Each local axis contributes its world image, scaled by the half-size along it.
  glm::vec3 extents{0.0f};
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(glm::vec3(toWorld[axis])) * half[axis];
  return Bounds{glm::vec3(toWorld * glm::vec4(center, 1.0f)), extents * 2.0f};
}

void Collider::Register(Registry& registry) {
  registry.Component<Collider>("Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center);
}

}  // namespace platform
