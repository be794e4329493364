/*
 * Counts kills each frame by polling the enemies, then shows the next group once the count equals
 * the current entry of Task. Start must run first, since it records which entries held an object
 * and sizes the lists that CountKills reads.
 */
#include "ai/EnemEnabling.h"

#include <algorithm>

#include "ai/EnemyAI.h"
#include "platform/core/Registry.h"

namespace Prowler {

void EnemEnabling::Register(platform::Registry& r) {
  r.Component<EnemEnabling>("Prowler::EnemEnabling")
      .Field("EnemyArray", &EnemEnabling::EnemyArray)
      .Field("Task", &EnemEnabling::Task)
      .Field("CurrentTask", &EnemEnabling::CurrentTask)
      .Field("EnemyKilled", &EnemEnabling::EnemyKilled);
}

void EnemEnabling::Start() {
  present_.clear();
  for (const auto& enemy : EnemyArray) present_.push_back(static_cast<bool>(enemy));
  counted_.assign(EnemyArray.size(), false);
}

void EnemEnabling::Update() {
  CountKills();
  const int waves = static_cast<int>(Task.size());
  // With Task {3, 7}, the third kill moves CurrentTask to 1 and releases entries 3 to 6.
  while (CurrentTask >= 0 && CurrentTask < waves && EnemyKilled == Task[static_cast<std::size_t>(CurrentTask)]) {
    ++CurrentTask;
    if (CurrentTask < waves) Release(EnemyKilled, Task[static_cast<std::size_t>(CurrentTask)]);
  }
}

void EnemEnabling::CountKills() {
  for (std::size_t i = 0; i < EnemyArray.size() && i < counted_.size(); ++i) {
    // An entry that was empty from the start never counts as a kill.
    if (counted_[i] || !present_[i]) continue;
    const platform::GameObject* enemy = EnemyArray[i].Get();
    const EnemyAI* ai = enemy ? enemy->GetComponent<EnemyAI>() : nullptr;
    // An object without an EnemyAI counts only once it is gone.
    if (enemy && (!ai || !ai->Cardestroyed)) continue;
    counted_[i] = true;
    ++EnemyKilled;
  }
}

void EnemEnabling::Release(int from, int to) {
  Invoke(
      [this, from, to] {
        const int end = std::min(to, static_cast<int>(EnemyArray.size()));
        for (int i = std::max(from, 0); i < end; ++i)
          if (platform::GameObject* enemy = EnemyArray[static_cast<std::size_t>(i)].Get()) enemy->SetActive(true);
      },
      kWaveDelay);
}

}  // namespace Prowler
