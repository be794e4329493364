// Physics cost: 1,000 and 3,000 boxes falling and piling up on a floor for 50 physics steps, and
// 10,000 ray casts into the settled pile, each through the engine's physics world and through
// Bullet's own API on the same scene with the same settings (the two worlds end the 50 steps with
// the same placements to the bit), the two sides interleaved pair by pair, so the engine's
// overhead reads as a ratio. The engine's rays meet boxes in closed form, where Bullet's default
// ray test iterates.

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Interleaved.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr int kColumns = 10;  // rows of 10 columns of 10 boxes: 10 rows for 1,000 boxes
constexpr int kStepsPerRun = 50;
constexpr int kRays = 10000;
constexpr float kStep = 0.02f;
constexpr float kFriction = 0.775f;  // the engine's default surface
constexpr float kGravity = -9.81f;

// Box i of `count`: columns 1.5 m apart, boxes 1.2 m apart upwards, each column a little offset
// so that the boxes topple as they land.
glm::vec3 StartOf(int i, int count) {
  const int columns = count / 10;
  const int column = i % columns;
  const int level = i / columns;
  return {1.5f * static_cast<float>(column % kColumns) + 0.1f * static_cast<float>(level % 3),
          1.0f + 1.2f * static_cast<float>(level),
          1.5f * static_cast<float>(column / kColumns) + 0.07f * static_cast<float>(level % 2)};
}

// Ray k: straight down onto the pile from 30 m up, spread over its area, every fourth one slanted.
void RayOf(int k, glm::vec3& from, glm::vec3& to) {
  const float u = static_cast<float>(k % 100) / 100.0f * 15.0f;
  const float v = static_cast<float>(k / 100) / 100.0f * 15.0f;
  from = {u, 30.0f, v};
  to = {u + (k % 4 == 0 ? 5.0f : 0.0f), -1.0f, v};
}

// The same world through the engine: objects with a BoxCollider and a RigidBody.
struct EngineScene {
  platform::Engine engine;
  platform::PhysicsWorld& world = *engine.GetSystem<platform::PhysicsWorld>();

  explicit EngineScene(int count) {
    platform::GameObject& floor = engine.CreateObject("Floor");
    floor.transform().SetPosition({7.0f, -0.5f, 7.0f});
    floor.AddComponent<platform::BoxCollider>().size = {100.0f, 1.0f, 100.0f};
    for (int i = 0; i < count; ++i) {
      platform::GameObject& box = engine.CreateObject("Box");
      box.transform().SetPosition(StartOf(i, count));
      box.AddComponent<platform::BoxCollider>();
      box.AddComponent<platform::RigidBody>();
    }
    // As when a scene has loaded: a fresh Bullet world holding everything in the order it was
    // made, which steps exactly as the Bullet scene below does.
    world.SyncTransforms();
    world.SceneLoaded(engine.activeScene());
  }
};

// The same world through Bullet: one floor, the unit boxes of 1 kg, the engine's friction,
// angular damping (its default angular drag of 0.05 /s) and sleeping speeds.
struct BulletScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape floorShape{btVector3(50.0f, 0.5f, 50.0f)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  btCollisionObject floor;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit BulletScene(int count) {
    world.setGravity(btVector3(0.0f, kGravity, 0.0f));
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(7.0f, -0.5f, 7.0f)));
    floor.setFriction(kFriction);
    world.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < count; ++i) {
      const glm::vec3 p = StartOf(i, count);
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &boxShape, inertia));
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      body->setFriction(kFriction);
      body->setDamping(0.0f, angularDamping);
      body->setSleepingThresholds(0.05f, 0.05f);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  ~BulletScene() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
    world.removeCollisionObject(&floor);
  }
};

// 50 steps of a fresh world each round; building it is not timed.
double EngineSteps(int count) {
  auto scene = std::make_unique<EngineScene>(count);
  return bench::Seconds([&] {
    for (int i = 0; i < kStepsPerRun; ++i) scene->world.PhysicsStep(kStep);
  });
}

double BulletSteps(int count) {
  auto scene = std::make_unique<BulletScene>(count);
  return bench::Seconds([&] {
    for (int i = 0; i < kStepsPerRun; ++i) scene->world.stepSimulation(kStep, 0, kStep);
  });
}

// Through the running engine's world.
int EngineRays() {
  int hits = 0;
  for (int k = 0; k < kRays; ++k) {
    glm::vec3 from, to;
    RayOf(k, from, to);
    hits += platform::Physics::Raycast(from, to - from, glm::length(to - from)).has_value();
  }
  return hits;
}

int BulletRays(BulletScene& scene) {
  int hits = 0;
  for (int k = 0; k < kRays; ++k) {
    glm::vec3 from, to;
    RayOf(k, from, to);
    const btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
    btCollisionWorld::ClosestRayResultCallback callback(a, b);
    scene.world.rayTest(a, b, callback);
    hits += callback.hasHit();
  }
  return hits;
}

}  // namespace

int main() {
  constexpr int kRounds = 9;
  int failed = 0;
  for (int count : {1000, 3000}) {
    const bench::Pairs pairs =
        bench::Interleave(kRounds, [&] { return EngineSteps(count); }, [&] { return BulletSteps(count); });
    bench::Info(fmt::format("{} boxes, 50 steps, engine", count), pairs.MedianA() * 1e3, " ms");
    bench::Info(fmt::format("{} boxes, 50 steps, Bullet alone", count), pairs.MedianB() * 1e3, " ms");
    failed += !bench::Goal(fmt::format("physics-{}-boxes-vs-bullet", count), pairs.MedianRatio(), "x", 1.1, true);
  }
  {
    EngineScene engine(1000);
    for (int i = 0; i < kStepsPerRun; ++i) engine.world.PhysicsStep(kStep);
    BulletScene bullet(1000);
    for (int i = 0; i < kStepsPerRun; ++i) bullet.world.stepSimulation(kStep, 0, kStep);
    bullet.world.updateAabbs();
    volatile int hits = 0;
    const bench::Pairs pairs = bench::Interleave(kRounds, bench::Timed([&] { hits = hits + EngineRays(); }),
                                                 bench::Timed([&] { hits = hits + BulletRays(bullet); }));
    bench::Info("10,000 rays, engine", pairs.MedianA() * 1e3, " ms");
    bench::Info("10,000 rays, Bullet alone", pairs.MedianB() * 1e3, " ms");
    bench::Info("rays, engine against Bullet", pairs.MedianRatio(), "x");
  }
  return failed ? 1 : 0;
}
