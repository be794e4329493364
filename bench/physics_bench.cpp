// Physics cost: 1,000 boxes falling and piling up on a floor for 50 physics steps, and 10,000 ray
// casts into the settled pile, each through the engine's physics world and through Bullet's own
// API on the same scene with the same settings (the two worlds end the 50 steps with the same
// placements to the bit), so the engine's overhead reads as a ratio. The engine's rays meet boxes
// in closed form, where Bullet's default ray test iterates.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr int kColumns = 10;  // 10 × 10 columns of 10 boxes
constexpr int kBodies = kColumns * kColumns * 10;
constexpr int kStepsPerRun = 50;
constexpr int kRays = 10000;
constexpr float kStep = 0.02f;
constexpr float kFriction = 0.775f;  // the engine's default surface
constexpr float kGravity = -9.81f;

// Box i of the pile: columns 1.5 m apart, boxes 1.2 m apart upwards, each column a little
// offset so that the boxes topple as they land.
glm::vec3 StartOf(int i) {
  const int column = i % (kColumns * kColumns);
  const int level = i / (kColumns * kColumns);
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

  EngineScene() {
    platform::GameObject& floor = engine.CreateObject("Floor");
    floor.transform().SetPosition({7.0f, -0.5f, 7.0f});
    floor.AddComponent<platform::BoxCollider>().size = {100.0f, 1.0f, 100.0f};
    for (int i = 0; i < kBodies; ++i) {
      platform::GameObject& box = engine.CreateObject("Box");
      box.transform().SetPosition(StartOf(i));
      box.AddComponent<platform::BoxCollider>();
      box.AddComponent<platform::RigidBody>();
    }
    // As when a scene has loaded: a fresh Bullet world holding everything in the order it was
    // made, which steps exactly as the Bullet scene below does.
    world.SyncTransforms();
    world.SceneLoaded(engine.activeScene());
  }
};

// The same world through Bullet: one floor, 1,000 unit boxes of 1 kg, the engine's friction,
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

  BulletScene() {
    world.setGravity(btVector3(0.0f, kGravity, 0.0f));
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(7.0f, -0.5f, 7.0f)));
    floor.setFriction(kFriction);
    world.addCollisionObject(&floor, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < kBodies; ++i) {
      const glm::vec3 p = StartOf(i);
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

void BM_Physics_Bodies_Engine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<EngineScene>();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) scene->world.PhysicsStep(kStep);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_Physics_Bodies_Engine)->Unit(benchmark::kMillisecond);

void BM_Physics_Bodies_Bullet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<BulletScene>();
    state.ResumeTiming();
    for (int i = 0; i < kStepsPerRun; ++i) scene->world.stepSimulation(kStep, 0, kStep);
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_Physics_Bodies_Bullet)->Unit(benchmark::kMillisecond);

void BM_Physics_Rays_Engine(benchmark::State& state) {
  EngineScene scene;
  for (int i = 0; i < kStepsPerRun; ++i) scene.world.PhysicsStep(kStep);
  int hits = 0;
  for (auto _ : state) {
    for (int k = 0; k < kRays; ++k) {
      glm::vec3 from, to;
      RayOf(k, from, to);
      const auto hit = platform::Physics::Raycast(from, to - from, glm::length(to - from));
      hits += hit.has_value();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Physics_Rays_Engine)->Unit(benchmark::kMillisecond);

void BM_Physics_Rays_Bullet(benchmark::State& state) {
  BulletScene scene;
  for (int i = 0; i < kStepsPerRun; ++i) scene.world.stepSimulation(kStep, 0, kStep);
  scene.world.updateAabbs();
  int hits = 0;
  for (auto _ : state) {
    for (int k = 0; k < kRays; ++k) {
      glm::vec3 from, to;
      RayOf(k, from, to);
      const btVector3 a(from.x, from.y, from.z), b(to.x, to.y, to.z);
      btCollisionWorld::ClosestRayResultCallback callback(a, b);
      scene.world.rayTest(a, b, callback);
      hits += callback.hasHit();
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Physics_Rays_Bullet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
