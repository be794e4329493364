/*
 * Forwards game code's static calls to the physics world of the running engine. Each call looks
 * the world up afresh, so nothing here holds a pointer that could outlive an engine. Without a
 * world, queries return empty results and setters do nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                           QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Running();
  return world ? world->Raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

// Unpacks the ray and leaves the world lookup to the overload above.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::Running();
  return world ? world->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->IgnoreCollision(a, b, ignore);
}

// The world holds the ignored pairs, so without one the answer is false.
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  PhysicsWorld* world = PhysicsWorld::Running();
  return world && world->GetIgnoreCollision(a, b);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->SyncTransforms();
}

// Zero can mean either that no world runs or that gravity was set to zero.
glm::vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Running();
  return world ? world->gravity() : glm::vec3(0.0f);
}

void Physics::SetGravity(glm::vec3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->SetGravity(gravity);
}

}  // namespace platform
