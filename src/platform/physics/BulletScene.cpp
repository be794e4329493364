/*
 * Assembles a Bullet world from parts it owns and lends it bodies and objects that belong to the
 * callers. The members are declared in dependency order, so the world is destroyed before the
 * solver, broadphase and dispatcher it points to.
 */
#include "platform/physics/BulletScene.h"

#include "platform/physics/BulletMath.h"

namespace platform {

BulletScene::BulletScene(const IgnoredPairs& ignored, glm::vec3 gravity, btInternalTickCallback preTick,
                         void* context)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(configuration_.get(), ignored)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get())) {
  world_->setGravity(bullet::ToBt(gravity));
  // The world keeps this address, which is one reason the scene must not be copied.
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects get their bounds refreshed when the engine moves them, not every step.
  world_->setForceUpdateAllAabbs(false);
  // The final true asks for the call before each internal step instead of after it.
  world_->setInternalTickCallback(preTick, context, true);
}

// The bodies are only borrowed, so they are taken out while the filters and the world still exist.
// Each removal shrinks the array, hence the loop on its size.
BulletScene::~BulletScene() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  while (objects.size() > 0) Remove(*objects[objects.size() - 1]);
}

void BulletScene::AddBody(btRigidBody& body) { world_->addRigidBody(&body); }

void BulletScene::AddObject(btCollisionObject& object) { world_->addCollisionObject(&object); }

void BulletScene::Remove(btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) world_->removeRigidBody(body);
  else world_->removeCollisionObject(&object);
}

void BulletScene::ResetPair(btCollisionObject& a, btCollisionObject& b) {
  btBroadphaseProxy* proxyA = a.getBroadphaseHandle();
  btBroadphaseProxy* proxyB = b.getBroadphaseHandle();
  // An object that is not in the world has no broadphase handle and so no pair to reset.
  if (!proxyA || !proxyB) return;
  btOverlappingPairCache* cache = world_->getPairCache();
  // The pair itself stays in the cache; only its collision algorithm and contacts are freed.
  if (btBroadphasePair* pair = cache->findPair(proxyA, proxyB)) cache->cleanOverlappingPair(*pair, dispatcher_.get());
}

}  // namespace platform
