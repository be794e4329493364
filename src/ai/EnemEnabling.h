#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Releases pre-placed enemies in waves: Task holds the cumulative enemy count of each wave, and
// once as many enemies of EnemyArray have been killed as the current wave's count, the next wave
// is shown 3 seconds later. Kills are counted here: an enemy of the array that dies, or whose
// object goes away after the level started, is one more of EnemyKilled.
class EnemEnabling : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::vector<platform::Ref<platform::GameObject>> EnemyArray;  // hidden at first
  std::vector<int> Task;                                        // cumulative counts per wave
  int CurrentTask = 0;
  int EnemyKilled = 0;

  static constexpr float kWaveDelay = 3.0f;  // s from a finished wave to the next

 protected:
  void Start() override;
  void Update() override;

 private:
  void CountKills();
  void Release(int from, int to);

  std::vector<bool> present_;  // the entry held an object when the level started
  std::vector<bool> counted_;  // the entry's kill is in EnemyKilled
};

}  // namespace Prowler
