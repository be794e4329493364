#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// The enumerations several subsystems share. Their integer values are stored and compared, so
// they never change.
enum class GameMode : int { StoryMode = 0, CareerMode = 1, OpenWorldMode = 2, Survival = 3 };
// The choice on the mode-selection panel.
enum class Modes : int { Career = 0, OpenWorld = 1, Survival = 2 };
enum class CharacterMode : int { Default = 0, TPS = 1, FPS = 2, PCAR = 3 };
enum class FailReason : int { Death = 0, ObjectiveIncomplete = 1, CivilianDeath = 2, TimeUp = 3 };
enum class CallBackType : int {
  None = 0, LevelComplete = 1, LevelFailed = 2, Inc_KillCount = 3, ObjectiveComplete = 4, TaskComplete = 5
};
enum class FadeType : int { Auto = 0, In = 1, Out = 2 };
enum class SceneName : int {
  MainMenu = 0, SelectionMenu = 1, StorySelection = 2, Settings = 3, Garage = 4, CareerMode = 5,
  StoryMode = 6, Ball = 7, ModeSelection = 8
};
enum class LevelMissionType : int { Kill = 0, Capture = 1, Objective = 2 };
enum class TimerType : int { NoTime = 0, TimeBased = 1 };
enum class TrafficStatus : int { NotAvailable = 0, Low = 1, Medium = 2, High = 3 };

void RegisterSharedEnums(platform::Registry& registry);

}  // namespace Prowler
