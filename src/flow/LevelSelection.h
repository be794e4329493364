#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Registry;
class Scrollbar;
}  // namespace platform

namespace Kestrel {

class WatchVideoAdHandler;

// The menu framework's level selection: levels 1 to "UnlockLevel" open, the chosen one
// ("CurrentLevel") marked by the selector, a locked one unlocked by a rewarded video.
class LevelSelection : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr const char* kUnlockLevelPref = "UnlockLevel";
  static constexpr const char* kCurrentLevelPref = "CurrentLevel";
  static constexpr float kScrollDelay = 0.1f;    // s before the list scrolls to the chosen level
  static constexpr float kScrollSteps = 14.0f;   // levels past the first over the scrollbar's length

  std::vector<platform::Ref<platform::Button>> LevelsButtons;  // level 1 first; lock icon first child
  platform::Ref<platform::GameObject> Selector;               // moved onto the chosen level's button
  platform::Ref<platform::Scrollbar> scrollbar;
  platform::Ref<WatchVideoAdHandler> videoADhandler;

  // Level_No is 1-based. Beyond "UnlockLevel" it offers the unlock video; otherwise it chooses.
  void OnClickLevel(int Level_No);
  void OnClickNext();
  void OnClickBack();

  // After a completed level: the next one opens when the completed one was the last open one.
  static void UnlockNextLevel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  // Opens the unlocked levels, chooses the last of them and scrolls to it.
  void Refresh();
  // Hides the lock icons of levels 1 to "UnlockLevel".
  void ShowUnlocked();
  void MoveSelectorTo(int levelNumber);
};

}  // namespace Kestrel
