/*
 * Turns Bullet's ray results into meetings with volumes, keeping either the nearest or all of
 * them. Bullet first asks needsCollision about a whole object, then hands its hits to
 * addSingleResult, which finds the volume, filters it and stores its fraction and world normal.
 * The second filtering matters for compound bodies, whose parts are known only once hit.
 */
#include "platform/physics/RayCallbacks.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEntries.h"

namespace platform {

namespace {

[[nodiscard]] const ObjectTag& TagOfProxy(const btBroadphaseProxy* proxy) noexcept {
  return TagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The volume a ray result is on: the object's only volume, or the compound child it names.
[[nodiscard]] VolumeEntry* VolumeHit(const btCollisionWorld::LocalRayResult& result) {
  const ObjectTag& tag = TagOf(*result.m_collisionObject);
  if (tag.volume) return tag.volume;
  const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  // The child index is used directly as an index into parts, so both must keep the same order;
  // with 3 parts, 0 to 2 pass and -1 gives null.
  if (!tag.body || child < 0 || child >= static_cast<int>(tag.body->parts.size())) return nullptr;
  return tag.body->parts[static_cast<std::size_t>(child)];
}

[[nodiscard]] glm::vec3 WorldNormal(const btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  return glm::normalize(bullet::ToGlm(normal));
}

// Bullet's default ray test against convex solids stops short by up to millimetres; the GJK one
// is exact to float precision, which suspensions and tests rely on.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

}  // namespace

bool RayFilter::Accepts(const ObjectTag& tag) const noexcept {
  if (tag.trigger && !triggers) return false;
  if (ignoredBody && tag.body == ignoredBody) return false;
  // Without a single volume there is no one layer to test, so the object passes and its parts are
  // judged when hit.
  return !tag.volume || Accepts(*tag.volume);
}

bool RayFilter::Accepts(const VolumeEntry& volume) const noexcept {
  // Layer 3 with mask 8 gives 8 >> 3 = 1, which is accepted; layers must stay within 0 to 31.
  return ((static_cast<unsigned>(layerMask) >> volume.volume->gameObject().layer()) & 1u) != 0;
}

NearestVolumeRay::NearestVolumeRay(const RayFilter& filter) : filter_(filter) { m_flags = kRayFlags; }

bool NearestVolumeRay::needsCollision(btBroadphaseProxy* proxy) const { return filter_.Accepts(TagOfProxy(proxy)); }

btScalar NearestVolumeRay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  VolumeEntry* volume = VolumeHit(result);
  // Returning the unchanged fraction keeps the search range, so a refused part can't hide a volume
  // behind it.
  if (!volume || !filter_.Accepts(*volume) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
  m_closestHitFraction = result.m_hitFraction;
  m_collisionObject = result.m_collisionObject;
  nearest_ = {volume, result.m_hitFraction, WorldNormal(result, normalInWorldSpace)};
  return m_closestHitFraction;
}

EveryVolumeRay::EveryVolumeRay(const RayFilter& filter) : filter_(filter) { m_flags = kRayFlags; }

bool EveryVolumeRay::needsCollision(btBroadphaseProxy* proxy) const { return filter_.Accepts(TagOfProxy(proxy)); }

btScalar EveryVolumeRay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  VolumeEntry* volume = VolumeHit(result);
  if (volume && filter_.Accepts(*volume)) {
    m_collisionObject = result.m_collisionObject;
    meetings_.push_back({volume, result.m_hitFraction, WorldNormal(result, normalInWorldSpace)});
  }
  // The fraction is not lowered, so farther volumes are still reported; meetings stay in Bullet's
  // order, not sorted by distance.
  return m_closestHitFraction;
}

}  // namespace platform
