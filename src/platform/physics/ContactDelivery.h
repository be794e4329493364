#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Collider;

enum class TriggerPhase { Enter, Stay, Exit };
enum class CollisionPhase { Enter, Stay, Exit };

// One touching point of a collision pair (a, b), as a sees it.
struct ContactSample {
  glm::vec3 point{0.0f};   // world, m
  glm::vec3 normal{0.0f};  // unit, world, pointing from b towards a
  float separation = 0.0f;  // m; negative when overlapping
};

// A collision between volumes a and b, as a sees it; b sees the velocity, impulse and normals
// reversed.
struct CollisionReport {
  glm::vec3 relativeVelocity{0.0f};  // b's velocity minus a's, world, m/s
  glm::vec3 impulse{0.0f};           // applied to a, N·s
  std::vector<ContactSample> contacts;
};

// Notices of contacts between volumes, sent the way the physics world sends them, for the
// physics world itself and for the console. A volume's notices go to the components of its own
// object and, when it moves with a body on another object (a parent), to the components of the
// body's object as well. Every component of a shown object receives them, enabled or not;
// components that are destroyed or whose object is hidden do not. Receivers are listed before
// the first call, so components added during delivery wait for the next notice; delivery stops
// once either volume is destroyed, except that the exit of a volume being destroyed is still
// told. Neither volume is checked for taking part in physics: the caller decides which contacts
// exist.

// `other` entered, stays in or left the trigger volume `zone`. The zone's receivers get
// OnTriggerEnter/Stay/Exit(other), then the other volume's receivers get it with `zone`.
void DeliverTrigger(TriggerPhase phase, Collider& other, Collider& zone);

// a and b started touching, touch or parted. a's receivers get OnCollisionEnter/Stay/Exit with
// the report as given, then b's receivers get it seen from b.
void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, const CollisionReport& report);

// The same with one contact point: `relativeVelocity` is b's velocity minus a's and `normal`
// points from b towards a. An exit carries no contact point, as the parted pair touches nowhere.
void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, glm::vec3 relativeVelocity,
                      glm::vec3 point, glm::vec3 normal);

}  // namespace platform
