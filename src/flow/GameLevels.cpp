/*
 * Chooses the level to play from the stored demo flag, the game mode and the level number, and
 * switches its object on. Awake publishes the registry through Instance; Start makes the choice
 * and keeps it in currentLevel, which PlayerDead uses later. When no level fits, currentLevel
 * stays empty and both activation and death do nothing.
 */
#include "flow/GameLevels.h"

#include "mission/Level.h"
#include "platform/core/Engine.h"
#include "state/GameConstants.h"

namespace Prowler {

platform::Ref<GameLevels> GameLevels::Instance;

void GameLevels::Register(platform::Registry& r) {
  // Lower priorities come first, so Instance is set before components with a higher number wake.
  r.Component<GameLevels>("Prowler::GameLevels")
      .Priority(-50)
      .Field("GameType", &GameLevels::GameType)
      .Field("StoryMission", &GameLevels::StoryMission)
      .Field("CareerMission", &GameLevels::CareerMission)
      .Field("DemoMission", &GameLevels::DemoMission)
      .Field("OpenModeLevel", &GameLevels::OpenModeLevel)
      .Field("currentLevel", &GameLevels::currentLevel)
      .Field("CurrentLevel", &GameLevels::CurrentLevel)
      .Field("TestMode", &GameLevels::TestMode)
      .Method("PlayerDead", &GameLevels::PlayerDead)
      .Static("Instance", &GameLevels::Instance);
}

void GameLevels::ResetStatics() { Instance.Reset(); }

void GameLevels::Awake() { Instance = this; }

void GameLevels::Start() {
  GameType = GameConstants::mode;
  // Story levels that the scene file left active are switched off first, so that none runs beside
  // the chosen one.
  for (const auto& level : StoryMission)
    if (level) level->gameObject().SetActive(false);

  // Checked before the mode: until the flag is 1, even open-world play starts with the tutorial.
  // LevelDetectorFbAnalytic stores that 1 when a level completes.
  if (platform::Engine::Instance().prefs().GetInt(GameConstants::DemoPref, 0) != 1) {
    currentLevel = DemoMission;
    GameConstants::DemoMissionPlaying = true;
    Activate(currentLevel);
    return;
  }
  GameConstants::DemoMissionPlaying = false;
  currentLevel = ChosenLevel();
  Activate(currentLevel);
  GameConstants::Restrating = false;
}

platform::Ref<Level> GameLevels::ChosenLevel() const {
  switch (GameType) {
    case GameMode::StoryMode: {
      const int index = GameConstants::LEVELNO;
      // The index counts from 0: with 20 entries 19 is the last valid one, and 20 is logged and
      // gives no level.
      if (index < 0 || index >= static_cast<int>(StoryMission.size())) {
        platform::Debug::LogErrorf("GameLevels: no story level {} (the registry holds {})", index,
                                   StoryMission.size());
        return nullptr;
      }
      return StoryMission[static_cast<std::size_t>(index)];
    }
    case GameMode::OpenWorldMode:
    case GameMode::Survival: return OpenModeLevel;
    // Career mode has no level here, so nothing is activated.
    case GameMode::CareerMode: return nullptr;
  }
  return nullptr;
}

void GameLevels::Activate(const platform::Ref<Level>& level) {
  if (level) level->gameObject().SetActive(true);
}

void GameLevels::PlayerDead() {
  if (Level* level = currentLevel.Get()) level->OnDeath();
}

}  // namespace Prowler
