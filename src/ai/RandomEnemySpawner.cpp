/*
 * Runs a timed loop that tops up enemies ahead of the hero. Start launches the Spawn routine,
 * which looks the hero up again on every pass and calls SpawnOne while the count is under the
 * target; SpawnOne takes its place from RandomPoint. Both ends meet in currentEnemyCount: SpawnOne
 * raises it and UpdateCounter lowers it through a delayed DecrementCount.
 */
#include "ai/RandomEnemySpawner.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavSystem.h"
#include "platform/packages/ThirdPersonController.h"
#include "state/GameConstants.h"

namespace Prowler {

void RandomEnemySpawner::Register(platform::Registry& r) {
  r.Component<RandomEnemySpawner>("Prowler::RandomEnemySpawner")
      .Field("currentEnemyCount", &RandomEnemySpawner::currentEnemyCount)
      .Field("enemyCounter", &RandomEnemySpawner::enemyCounter)
      .Field("EnemyContainer", &RandomEnemySpawner::EnemyContainer)
      .Field("Minrange", &RandomEnemySpawner::Minrange)
      .Field("MaxRange", &RandomEnemySpawner::MaxRange)
      .Field("Player", &RandomEnemySpawner::Player)
      .Field("res", &RandomEnemySpawner::res)
      .Method("UpdateCounter", &RandomEnemySpawner::UpdateCounter)
      .Method("DecrementCount", &RandomEnemySpawner::DecrementCount);
}

void RandomEnemySpawner::Start() {
  GameConstants::isBike = false;
  GameManager::_spawner = this;
  StartRoutine(Spawn());
}

// Until the delay has passed the count still includes the removed enemy, so the loop treats its
// slot as taken.
void RandomEnemySpawner::UpdateCounter() { Invoke([this] { DecrementCount(); }, kSlotDelay); }

void RandomEnemySpawner::DecrementCount() { --currentEnemyCount; }

void RandomEnemySpawner::RefreshPlayer() {
  if (GameConstants::isBike) {
    Player = GameConstants::PlayerVehicle;
    return;
  }
  // When no controller is found, Player keeps the object it had.
  if (auto* hero = platform::Engine::Instance().FindObjectOfType<platform::ThirdPersonController>())
    Player = &hero->gameObject();
}

// What the spawner cannot work without; the first fault found is logged once and stops it.
bool RandomEnemySpawner::CanSpawn() {
  const char* fault = nullptr;
  if (EnemyContainer.empty()) {
    fault = "no enemy templates";
  } else if (auto* nav = platform::Engine::Instance().GetSystem<platform::NavSystem>(); !nav || !nav->hasSurface()) {
    fault = "no navigation surface";
  } else if (!Player) {
    fault = "no hero";
  }
  if (!fault) return true;
  platform::Debug::LogError(fmt::format("{}: {}; no enemies are spawned", gameObject().Path(), fault));
  return false;
}

platform::Routine RandomEnemySpawner::Spawn() {
  co_await platform::WaitSeconds(kFirstWait);
  RefreshPlayer();
  // Tested once, before the loop; a hero that disappears later makes SpawnOne return false
  // instead, and the loop goes on polling.
  if (!CanSpawn()) co_return;
  for (;;) {
    RefreshPlayer();
    // A success rests 3 s and then polls, so spawns are at least 3.1 s apart; a failed try is
    // repeated after 0.1 s.
    if (currentEnemyCount < enemyCounter && SpawnOne()) {
      co_await platform::WaitSeconds(kAfterSpawn);
    }
    // Reached on every pass: without it the loop would never yield once the target is met.
    co_await platform::WaitSeconds(kPoll);
  }
}

bool RandomEnemySpawner::SpawnOne() {
  platform::GameObject* hero = Player.Get();
  if (!hero) return false;
  const glm::vec3 heroPosition = hero->transform().position();
  const glm::vec3 center = heroPosition + hero->transform().forward() * kAhead;
  const std::optional<glm::vec3> point = RandomPoint(center, MaxRange);
  // With the default ranges a sample lies 60 to 80 m from the hero and snaps by at most 1 m, so
  // Minrange rejects nothing; it starts to matter once MaxRange exceeds about 59.
  if (!point || glm::distance(*point, heroPosition) < Minrange) return false;
  res = *point;
  platform::Debug::Log(fmt::format("Done: ({}, {}, {})", res.x, res.y, res.z));
  platform::Engine& engine = platform::Engine::Instance();
  const auto index = engine.random().Range(0, static_cast<int>(EnemyContainer.size()));
  if (const platform::TemplateRef& enemy = EnemyContainer[static_cast<std::size_t>(index)])
    engine.Instantiate(*enemy, res, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ++currentEnemyCount;
  return true;
}

std::optional<glm::vec3> RandomEnemySpawner::RandomPoint(glm::vec3 center, float range) {
  platform::Engine& engine = platform::Engine::Instance();
  const auto* nav = engine.GetSystem<platform::NavSystem>();
  if (!nav) return std::nullopt;
  // The first sample that finds the surface ends the search, so all 500 are spent only where there
  // is little or no surface in range.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const glm::vec3 sample = center + engine.random().InsideUnitSphere() * range;
    if (const auto hit = nav->SamplePosition(sample, kSnap)) return hit->position;
  }
  return std::nullopt;
}

}  // namespace Prowler
