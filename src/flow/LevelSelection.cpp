/*
 * Drives the level list from two stored numbers, the highest unlocked level and the chosen one.
 * Awake gives both a first value of 1, and Start then calls Refresh, which opens the unlocked
 * levels and chooses the highest. A click on an open level stores the choice, while a click on a
 * locked one goes to the video handler, whose callback raises the unlock number and refreshes the
 * panel. OnClickNext passes no level number on. UnlockNextLevel works on the stored numbers alone
 * and needs no panel.
 */
#include "flow/LevelSelection.h"

#include "ads/WatchVideoAdHandler.h"
#include "flow/AudioController.h"
#include "flow/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"

namespace Kestrel {

namespace {

constexpr const char* kUnlockTitle = "Unlock Level";
constexpr const char* kUnlockText = "Watch video ad to unlock level.";

platform::PreferenceStore& Prefs() { return platform::Engine::Instance().prefs(); }

void RaiseUnlockLevel() {
  Prefs().SetInt(LevelSelection::kUnlockLevelPref, Prefs().GetInt(LevelSelection::kUnlockLevelPref, 1) + 1);
}

}  // namespace

void LevelSelection::Register(platform::Registry& r) {
  r.Component<LevelSelection>("Kestrel::LevelSelection")
      .Field("LevelsButtons", &LevelSelection::LevelsButtons)
      .Field("Selector", &LevelSelection::Selector)
      .Field("scrollbar", &LevelSelection::scrollbar)
      .Field("videoADhandler", &LevelSelection::videoADhandler)
      .Method("OnClickLevel", &LevelSelection::OnClickLevel)
      .Method("OnClickNext", &LevelSelection::OnClickNext)
      .Method("OnClickBack", &LevelSelection::OnClickBack)
      .StaticMethod("UnlockNextLevel", &LevelSelection::UnlockNextLevel);
}

void LevelSelection::Awake() {
  platform::PreferenceStore& prefs = Prefs();
  if (!prefs.HasKey(kCurrentLevelPref)) prefs.SetInt(kCurrentLevelPref, 1);
  if (!prefs.HasKey(kUnlockLevelPref)) prefs.SetInt(kUnlockLevelPref, 1);
}

// Levels unlocked while the panel was away (the daily reward) open when it shows again.
void LevelSelection::OnEnable() { ShowUnlocked(); }

void LevelSelection::Start() { Refresh(); }

// Levels count from 1 and the list from 0, hence level - 1. With 3 levels unlocked, entries 0 to 2
// lose their lock icon. The loop also ends with the list, since the stored number has no upper
// bound here.
void LevelSelection::ShowUnlocked() {
  const int unlocked = Prefs().GetInt(kUnlockLevelPref, 1);
  for (int level = 1; level <= unlocked && level <= static_cast<int>(LevelsButtons.size()); ++level)
    if (platform::Button* button = LevelsButtons[static_cast<std::size_t>(level - 1)].Get())
      if (platform::Transform* lock = button->transform().GetChild(0)) lock->gameObject().SetActive(false);
}

// Replaces any earlier choice with the highest unlocked level.
void LevelSelection::Refresh() {
  ShowUnlocked();
  const int unlocked = Prefs().GetInt(kUnlockLevelPref, 1);
  Prefs().SetInt(kCurrentLevelPref, unlocked);
  MoveSelectorTo(unlocked);
  // The chosen level is read when the delayed action runs, so a click made in the meantime counts.
  // Level 8 gives (8 - 1) / 14 = 0.5, the middle of the scrollbar.
  Invoke(
      [this] {
        if (scrollbar)
          scrollbar->SetValue(static_cast<float>(Prefs().GetInt(kCurrentLevelPref, 1) - 1) / kScrollSteps);
      },
      kScrollDelay);
}

void LevelSelection::MoveSelectorTo(int levelNumber) {
  if (!Selector || levelNumber < 1 || levelNumber > static_cast<int>(LevelsButtons.size())) return;
  if (const platform::Button* button = LevelsButtons[static_cast<std::size_t>(levelNumber - 1)].Get())
    Selector->transform().SetPosition(button->transform().position());
}

void LevelSelection::OnClickLevel(int Level_No) {
  AudioController::Instance().Click();
  if (Level_No > Prefs().GetInt(kUnlockLevelPref, 1)) {
    if (!videoADhandler) return;
    // The callback may run after this panel is gone, so it tests a Ref instead of using a bare
    // pointer; the unlock is stored either way.
    const platform::Ref<LevelSelection> self(this);
    videoADhandler->CallWatchVideoAd(kUnlockTitle, kUnlockText, [self] {
      RaiseUnlockLevel();
      if (self) self->Refresh();
    });
    return;
  }
  Prefs().SetInt(kCurrentLevelPref, Level_No);
  MoveSelectorTo(Level_No);
}

void LevelSelection::OnClickNext() {
  AudioController::Instance().Click();
  MenuManager::Instance().LoadGamePlay();
}

void LevelSelection::OnClickBack() {
  AudioController::Instance().Click();
  MenuManager::Instance().ShowMenu();
}

void LevelSelection::UnlockNextLevel() {
  // Replaying an older level opens nothing: with 5 unlocked, finishing level 5 raises the number
  // to 6, finishing level 3 leaves it at 5.
  if (Prefs().GetInt(kUnlockLevelPref, 1) == Prefs().GetInt(kCurrentLevelPref, 1)) RaiseUnlockLevel();
}

}  // namespace Kestrel
