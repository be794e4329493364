#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Keeps enemyCounter enemies around the hero in survival and open-world play: while fewer are
// counted alive it drops a random template of EnemyContainer on the navigation surface about 70 m
// ahead of the hero, and an enemy's removal frees its slot 5 seconds later. Without templates, a
// navigation surface or a hero it logs one error naming its object and spawns nothing.
class RandomEnemySpawner : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int currentEnemyCount = 0;
  int enemyCounter = 0;                          // target number of enemies
  std::vector<platform::TemplateRef> EnemyContainer;
  float Minrange = 10.0f;                        // m, nearest a spawn point may lie to the hero
  float MaxRange = 10.0f;                        // m, radius of the search around the centre
  platform::Ref<platform::GameObject> Player;   // the hero or the bike (refreshed)
  glm::vec3 res{0.0f};                           // last spawn point found

  static constexpr float kFirstWait = 1.0f;      // s before the first check
  static constexpr float kPoll = 0.1f;           // s between checks
  static constexpr float kAfterSpawn = 3.0f;     // s of rest after a spawn
  static constexpr float kSlotDelay = 5.0f;      // s from a removal to the free slot
  static constexpr float kAhead = 70.0f;         // m from the hero to the search centre
  static constexpr int kAttempts = 500;
  static constexpr float kSnap = 1.0f;           // m a sample may lie from the surface

  // An enemy was removed: its slot is freed kSlotDelay seconds later.
  void UpdateCounter();
  void DecrementCount();
  // A surface point near `center`, or nothing after kAttempts samples.
  [[nodiscard]] std::optional<glm::vec3> RandomPoint(glm::vec3 center, float range);

 protected:
  void Start() override;

 private:
  platform::Routine Spawn();
  [[nodiscard]] bool CanSpawn();
  void RefreshPlayer();
  bool SpawnOne();
};

}  // namespace Prowler
