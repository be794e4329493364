#pragma once

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace platform {

// Whether a query reports trigger volumes.
enum class QueryTriggers { Ignore, Collide };

// Where a ray met a volume.
struct RaycastHit {
  glm::vec3 point{0.0f};   // world, m
  glm::vec3 normal{0.0f};  // unit, world, the surface's outward normal at the point
  float distance = 0.0f;   // from the ray's origin, m
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;  // the body the volume moves with; empty for a static volume

  // The volume's object; null once it is destroyed.
  [[nodiscard]] GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  [[nodiscard]] Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace platform
