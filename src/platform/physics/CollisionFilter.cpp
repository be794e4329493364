/*
 * Decides which Bullet objects get contacts, in two stages. PairFilter drops pairs of whole
 * objects by their tags, before any shape is tested. FilteringDispatcher then decides per pair of
 * shapes, so one piece of a compound can be ignored while the others still collide.
 */
#include "platform/physics/CollisionFilter.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>

#include "platform/physics/IgnoredPairs.h"
#include "platform/physics/PhysicsEntries.h"

namespace platform {

namespace {

[[nodiscard]] const ObjectTag& TagOfProxy(const btBroadphaseProxy* proxy) noexcept {
  return TagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The volume a shape was built for; null for compounds and for Bullet's own pieces of shapes.
[[nodiscard]] const VolumeEntry* VolumeOfShape(const btCollisionObjectWrapper* wrap) noexcept {
  return static_cast<const VolumeEntry*>(wrap->getCollisionShape()->getUserPointer());
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const ObjectTag& a = TagOfProxy(proxy0);
  const ObjectTag& b = TagOfProxy(proxy1);
  // Two objects without a body both hold null, and equal nulls must not count as one body.
  if (a.body && a.body == b.body) return false;
  if (!a.movable && !b.movable) return false;
  if (a.trigger || b.trigger) return true;
  // Two solids that move but are not dynamic, such as two kinematic bodies, end here unpaired.
  return a.dynamic || b.dynamic;
}

btCollisionAlgorithm* FilteringDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                         const btCollisionObjectWrapper* body1,
                                                         btPersistentManifold* sharedManifold,
                                                         ebtDispatcherQueryType queryType) {
  if (!ignored_.empty()) {
    const VolumeEntry* a = VolumeOfShape(body0);
    const VolumeEntry* b = VolumeOfShape(body1);
    // A compound has no volume, so it passes on to Bullet, which comes back here for its child
    // shapes.
    if (a && b && ignored_.Contains(*a->volume, *b->volume)) {
      btCollisionAlgorithmConstructionInfo info;
      info.m_dispatcher1 = this;
      info.m_manifold = sharedManifold;
      // Bullet hands finished algorithms back to the dispatcher to free, so the memory must come
      // from its allocator.
      return new (allocateCollisionAlgorithm(sizeof(btEmptyAlgorithm))) btEmptyAlgorithm(info);
    }
  }
  return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace platform
