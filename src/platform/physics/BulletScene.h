#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/CollisionFilter.h"

namespace platform {

class IgnoredPairs;

// One Bullet dynamics world with the engine's filters: broadphase, dispatcher, solver. Every
// loaded scene gets a fresh one, so that a run does not depend on what came before.
class BulletScene {
 public:
  // `preTick` runs at the start of every internal step, after kinematic bodies have taken their
  // velocities and before contacts are solved.
  BulletScene(const IgnoredPairs& ignored, glm::vec3 gravity, btInternalTickCallback preTick, void* context);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  [[nodiscard]] btDiscreteDynamicsWorld& world() noexcept { return *world_; }
  [[nodiscard]] btCollisionDispatcher& dispatcher() noexcept { return *dispatcher_; }

  void AddBody(btRigidBody& body);
  void AddObject(btCollisionObject& object);
  // Takes out a body or an object, whichever it is.
  void Remove(btCollisionObject& object);
  // Drops the cached contacts between two objects, so that their pairing is decided afresh.
  void ResetPair(btCollisionObject& a, btCollisionObject& b);

 private:
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<FilteringDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
};

}  // namespace platform
