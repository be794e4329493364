/*
 * Ties a volume's life cycle to the running physics world and gives the concrete shapes their
 * shared geometry helpers. Enabling, disabling, destroying and destructing are each passed on to
 * the world, and skipped when none is running.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Registry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

Collider::~Collider() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->ForgetVolume(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->AddVolume(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RemoveVolume(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->DeliverPartingOf(*this);
}

RigidBody* Collider::attachedRigidbody() const { return GetComponentInParent<RigidBody>(); }

Bounds Collider::BoxBounds(glm::vec3 size) const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::vec3 half = glm::abs(size) * 0.5f;
  // Each local axis contributes its world image, scaled by the half-size along it.
  glm::vec3 extents{0.0f};
  // Absolute values make the box cover a rotated shape: a 2 × 2 × 2 box turned 45° about Y has an
  // x extent of 0.707 + 0.707 = 1.414.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(glm::vec3(toWorld[axis])) * half[axis];
  return Bounds{glm::vec3(toWorld * glm::vec4(center, 1.0f)), extents * 2.0f};
}

glm::vec3 Collider::ObjectScale() const {
  return gameObject().parent() ? transform().lossyScale() : transform().localScale();
}

VolumeShape Collider::ScaledShape(VolumeShape::Kind kind, glm::vec3 scale) const {
  VolumeShape shape;
  shape.kind = kind;
  // Scaled only, neither rotated nor moved, so the result is still relative to the object's origin
  // and axes.
  shape.center = center * scale;
  return shape;
}

void Collider::Register(Registry& registry) {
  registry.Component<Collider>("Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Field("touching", &Collider::touching_);
}

}  // namespace platform
