#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

class SceneSwitcher;

// The story level selection panel of the menu: one button per story level, a lock icon over each
// level above the highest unlocked one, and the start of the chosen level in the gameplay scene.
// Story progress is the stored index of the highest unlocked level ("MaxStory"); once all cars are
// unlocked ("UnlockCarz" = 1) every level is.
class LevelSelectionScript : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<LevelSelectionScript> Instance;  // set when the panel is created

  static constexpr int kStoryLevels = 20;
  static constexpr int kLastStoryIndex = kStoryLevels - 1;
  // A stored "MaxStory" above this index marks the whole story, and every car, as unlocked.
  static constexpr int kUnlockAllAbove = 18;

  std::vector<platform::Ref<platform::GameObject>> lvl_Buttons;  // by story index, 0..19
  std::vector<platform::Ref<platform::GameObject>> lvl_locks;    // lock icons, by story index
  platform::Ref<SceneSwitcher> scenes;                           // owner of the loading screen
  platform::Ref<platform::GameObject> LevelLockedPanel;          // notice that a level is locked
  int HighestStoryToBeUnlocked = 0;                              // story index (run time)

  // A level button: starts story level `LevelButtonNo` if it is unlocked, else shows the notice.
  void SelectLevel(int LevelButtonNo);
  // The play button: starts the highest unlocked level.
  void StartGame();
  // Reads the progress, stores it back, and unlocks the buttons of every level up to it.
  void UnLockLevels();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void LockAll();
  void SetUnlocked(int index, bool unlocked);
};

}  // namespace Prowler
