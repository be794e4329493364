#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace platform {

// One point where two volumes touch, as one side of the pair sees it.
struct ContactPoint {
  glm::vec3 point{0.0f};   // world, m
  glm::vec3 normal{0.0f};  // unit, world, pointing from the other volume towards this one
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  float separation = 0.0f;  // gap between the surfaces at the point, m; negative when overlapping
};

// What a component receives in OnCollisionEnter/Stay/Exit: the other side of the pair and how
// the two met. Everything is seen from the receiving side. The Refs read empty once their
// target is destroyed.
struct Collision {
  Ref<Collider> collider;    // the other volume
  Ref<RigidBody> rigidbody;  // the body the other volume moves with; empty for a static volume
  Ref<GameObject> gameObject;  // the other body's object, or the other volume's when it has none
  glm::vec3 relativeVelocity{0.0f};  // the other side's velocity minus this side's, world, m/s
  glm::vec3 impulse{0.0f};           // impulse applied to this side to part the pair, N·s
  std::vector<ContactPoint> contacts;  // empty when the pair has just separated

  // The placement of `gameObject`; null once it is destroyed.
  [[nodiscard]] Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }
};

}  // namespace platform
