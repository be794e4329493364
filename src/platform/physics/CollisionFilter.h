#pragma once

#include <btBulletCollisionCommon.h>

namespace platform {

class IgnoredPairs;

// Which Bullet objects are paired at all. Pieces of one body never meet; volumes without a body
// never meet each other; a trigger meets anything that moves (also a kinematic body or a
// character motor, which Bullet's own filter would drop); solids meet where one is dynamic.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's dispatcher, except that two volumes told to ignore each other get no contacts, even
// where they are pieces of larger bodies.
class FilteringDispatcher final : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* configuration, const IgnoredPairs& ignored)
      : btCollisionDispatcher(configuration), ignored_(ignored) {}

  btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                      btPersistentManifold* sharedManifold,
                                      ebtDispatcherQueryType queryType) override;

 private:
  const IgnoredPairs& ignored_;
};

}  // namespace platform
