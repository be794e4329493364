/*
 * Shows which story levels are open and launches one of them. Each time the panel is enabled,
 * every level is locked and then reopened up to the stored progress, so the display is rebuilt
 * rather than adjusted. That pass also sets HighestStoryToBeUnlocked, the limit SelectLevel checks
 * against, so it has to come before a level is chosen. The choice is left in GameConstants before
 * the gameplay scene is loaded.
 */
#include "flow/LevelSelectionScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "flow/SceneSwitcher.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {
constexpr const char* kGamePlayScene = "GamePlay";

platform::PreferenceStore& Prefs() { return platform::Engine::Instance().prefs(); }

// The entry at `index`, or nothing when the list is shorter or the entry unset.
platform::GameObject* At(const std::vector<platform::Ref<platform::GameObject>>& list, int index) {
  // The sign is tested first because a negative index cast to std::size_t would become a huge one.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}
}  // namespace

platform::Ref<LevelSelectionScript> LevelSelectionScript::Instance;

void LevelSelectionScript::Register(platform::Registry& r) {
  r.Component<LevelSelectionScript>("Prowler::LevelSelectionScript")
      .Field("lvl_Buttons", &LevelSelectionScript::lvl_Buttons)
      .Field("lvl_locks", &LevelSelectionScript::lvl_locks)
      .Field("scenes", &LevelSelectionScript::scenes)
      .Field("LevelLockedPanel", &LevelSelectionScript::LevelLockedPanel)
      .Field("HighestStoryToBeUnlocked", &LevelSelectionScript::HighestStoryToBeUnlocked)
      .Method("SelectLevel", &LevelSelectionScript::SelectLevel)
      .Method("StartGame", &LevelSelectionScript::StartGame)
      .Method("UnLockLevels", &LevelSelectionScript::UnLockLevels)
      .Static("Instance", &LevelSelectionScript::Instance);
}

void LevelSelectionScript::ResetStatics() { Instance.Reset(); }

void LevelSelectionScript::Awake() {
  Instance = this;
  // Progress is stored as at most 19, so a value above 18 means the last story index was reached.
  // The flag written here is the one UnLockLevels reads, and from then on it outweighs the stored
  // progress.
  if (Prefs().GetInt(GameConstants::StoryMaxMissionPref, 0) > kUnlockAllAbove)
    Prefs().SetInt(GameConstants::UnlockCarzPref, 1);
}

void LevelSelectionScript::OnEnable() {
  LockAll();
  UnLockLevels();
}

void LevelSelectionScript::LockAll() {
  for (int index = 0; index < kStoryLevels; ++index) SetUnlocked(index, false);
}

// A stored index outside the story (a damaged store) is brought back into it, so that every
// unlocked index has a button and a level.
void LevelSelectionScript::UnLockLevels() {
  // A stored -3 becomes 0 and a stored 57 becomes 19, so level 0 is open in every case.
  HighestStoryToBeUnlocked =
      std::clamp(Prefs().GetInt(GameConstants::StoryMaxMissionPref, 0), 0, kLastStoryIndex);
  if (Prefs().GetInt(GameConstants::UnlockCarzPref, 0) == 1) HighestStoryToBeUnlocked = kLastStoryIndex;
  // Writing the result back makes the flag's effect permanent: with progress 4 and the flag at 1,
  // the stored progress becomes 19.
  Prefs().SetInt(GameConstants::StoryMaxMissionPref, HighestStoryToBeUnlocked);
  for (int index = 0; index <= HighestStoryToBeUnlocked; ++index) SetUnlocked(index, true);
}

// Lock icon and button are looked up separately, so a level that lacks one of them still has the
// other updated.
void LevelSelectionScript::SetUnlocked(int index, bool unlocked) {
  if (platform::GameObject* lock = At(lvl_locks, index)) lock->SetActive(!unlocked);
  if (platform::GameObject* button = At(lvl_Buttons, index))
    if (auto* control = button->GetComponent<platform::Button>()) control->interactable = unlocked;
}

void LevelSelectionScript::SelectLevel(int LevelButtonNo) {
  if (LevelButtonNo < 0) {
    platform::Debug::LogWarning(fmt::format("LevelSelectionScript: no story level {}", LevelButtonNo));
    return;
  }
  if (LevelButtonNo > HighestStoryToBeUnlocked) {
    if (LevelLockedPanel) LevelLockedPanel->SetActive(true);
    return;
  }
  // Level and mode are set before the load is requested, so that the gameplay scene can read them
  // as soon as it starts.
  GameConstants::LEVELNO = LevelButtonNo;
  GameConstants::mode = GameMode::StoryMode;
  if (const SceneSwitcher* switcher = scenes.Get(); switcher && switcher->Loading)
    switcher->Loading->SetActive(true);
  platform::Engine::Instance().LoadScene(kGamePlayScene);
}

// Takes the same path as a level button; an index equal to the limit passes the locked check.
void LevelSelectionScript::StartGame() { SelectLevel(HighestStoryToBeUnlocked); }

}  // namespace Prowler
