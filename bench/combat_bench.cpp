// One frame of an on-foot fight: 20 enemies chasing a circling hero over the navigation surface
// (hunting checks, agents, their bodies) with 200 twin-gun bullets in flight on the physics
// world. Beside it, the same frame with the same hero, floor and surface but no enemies and no
// bullets, so the fight's cost reads as a ratio to the frame it runs in.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GameRegistry.h"
#include "ai/EnemyAI.h"
#include "platform/PlatformRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"
#include "platform/packages/HealthController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "player/JumpAttack.h"
#include "player/Projectiles.h"
#include "state/GameConstants.h"

namespace {

constexpr int kEnemies = 20;
constexpr int kBullets = 200;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kBulletSpeed = 30.0f;   // m/s, as the twin gun fires them
constexpr int kBulletFlightFrames = 60;  // frames before a volley of bullets is fired again
constexpr float kHeroCircle = 20.0f;     // m, radius of the hero's walk
constexpr float kHeroTurn = 0.5f;        // rad/s around it

struct Fight {
  std::unique_ptr<platform::Engine> engine;
  platform::GameObject* hero = nullptr;
  std::vector<platform::Ref<platform::RigidBody>> bullets;  // a bullet that meets an enemy is gone
  int frame = 0;

  explicit Fight(bool withCombat) {
    prowler::ResetGameStatics();
    auto registry = std::make_unique<platform::Registry>();
    platform::RegisterPlatformTypes(*registry);
    prowler::RegisterGameTypes(*registry);
    engine = std::make_unique<platform::Engine>(std::move(registry));
    platform::GameObject& floor = engine->CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<platform::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
    floor.AddComponent<platform::NavWalkable>().size = {200.0f, 1.0f, 200.0f};
    hero = &engine->CreateObject("Hero");
    hero->SetTag("Player");
    hero->AddComponent<platform::HealthController>().maxHealth = 1e9f;
    hero->AddComponent<Prowler::JumpAttack>();
    engine->GetSystem<platform::NavSystem>()->Bake();
    Prowler::GameConstants::isGameStarted = true;
    if (withCombat) {
      AddEnemies();
      AddBullets();
    }
    for (int i = 0; i < 10; ++i) Step();
  }

  ~Fight() { prowler::ResetGameStatics(); }

  void AddEnemies() {
    for (int i = 0; i < kEnemies; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
      platform::GameObject& enemy = engine->CreateObject("Enemy");
      enemy.SetTag("Enemy");
      enemy.transform().SetPosition({60.0f * std::cos(angle), 0.0f, 60.0f * std::sin(angle)});
      enemy.AddComponent<platform::RigidBody>().isKinematic = true;
      auto& capsule = enemy.AddComponent<platform::CapsuleCollider>();
      capsule.radius = 0.5f;
      capsule.height = 1.8f;
      capsule.center = {0.0f, 0.9f, 0.0f};
      enemy.AddComponent<platform::NavAgent>().speed = 4.0f;
      auto& ai = enemy.AddComponent<Prowler::EnemyAI>();
      ai.Health = 1000000;  // they chase for the whole run
      ai.ChasingDistance = 1000;
      ai.AttackDistance = 1;
      ai.DestoryDistance = 1000;
    }
  }

  void AddBullets() {
    bullets.resize(kBullets);
    Fire();
  }

  platform::RigidBody& NewBullet() {
    platform::GameObject& bullet = engine->CreateObject("Bullet");
    auto& body = bullet.AddComponent<platform::RigidBody>();
    body.useGravity = false;
    bullet.AddComponent<platform::SphereCollider>().radius = 0.25f;
    bullet.AddComponent<Prowler::BulletBehaviour>();
    return body;
  }

  // A fan of bullets from a ring 5 m across around the hero, every one flying outwards at the
  // gun's speed; bullets spent on enemies are replaced.
  void Fire() {
    const glm::vec3 centre = hero->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f);
    for (int i = 0; i < kBullets; ++i) {
      auto& slot = bullets[static_cast<std::size_t>(i)];
      if (!slot) slot = &NewBullet();
      const float angle = 6.2831853f * static_cast<float>(i) / kBullets;
      const glm::vec3 out{std::cos(angle), 0.0f, std::sin(angle)};
      slot->transform().SetPosition(centre + out * 5.0f);
      slot->SetVelocity(out * kBulletSpeed);
    }
  }

  void Step() {
    const float t = static_cast<float>(frame) * static_cast<float>(kFrame) * kHeroTurn;
    hero->transform().SetPosition({kHeroCircle * std::cos(t), 0.0f, kHeroCircle * std::sin(t)});
    engine->Step(kFrame);
    ++frame;
  }
};

void RunFrames(benchmark::State& state, bool withCombat) {
  Fight fight(withCombat);
  for (auto _ : state) {
    if (withCombat && fight.frame % kBulletFlightFrames == 0) {
      state.PauseTiming();
      fight.Fire();
      state.ResumeTiming();
    }
    fight.Step();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FightFrame(benchmark::State& state) { RunFrames(state, true); }

void BM_Baseline_EmptyFrame(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EmptyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
