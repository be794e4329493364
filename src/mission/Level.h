#pragma once

#include <string>
#include <vector>

#include "mission/RewardValues.h"
#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "state/SharedEnums.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

class FTPSManager;
class GameManager;
class TrafficManager;

// One mission of the gameplay scene. The level registry activates it; its start starts the
// mission. It runs the task chain (each task object is shown only while it is the current task),
// counts points and time, and decides completion or failure: it fills the reward panel of the
// matching dialog and raises its completion or failure hook, which the scene wires to the
// gameplay manager. Once the manager has set GameConstants::isGameOver every completion, failure
// and timer entry is ignored.
class Level : public platform::Component {
 public:
  // The failure hook's type: it carries the FailReason as an int.
  using LevelFailEvent = platform::Hook<int>;

  static void Register(platform::Registry& registry);

  CharacterMode DefaultMode = CharacterMode::Default;
  LevelMissionType MissionType = LevelMissionType::Kill;
  TimerType LevelTimerType = TimerType::NoTime;
  TrafficStatus TrafficIntensity = TrafficStatus::NotAvailable;
  platform::Ref<platform::GameObject> PlayerSpawnPoint;
  platform::Ref<platform::GameObject> PlayerCarSpawnPoint;
  platform::Ref<TrafficManager> Traffic;  // optional
  platform::Ref<platform::Label> TimerTxt;  // timer caption; its first child shows the time
  int currentTask = 0;
  std::vector<platform::Ref<platform::GameObject>> LevelTask;
  int MaxKills = 0;
  float LevelTime = 0.0f;  // seconds, for a TimeBased level
  int currentKills = 0;
  std::string ObjectiveString;
  int PointsRequiredToCompleteLevel = 0;
  int CurrentPoints = 0;
  std::string CompleteString;
  RewardValues Reward;
  platform::Ref<platform::Label> PointsSystem;
  platform::Hook<> LevelCompleteCallBack;
  std::vector<platform::Ref<platform::GameObject>> OpenWorldSpawnPoint;  // spare; nothing reads them
  LevelFailEvent LevelFailCallBack;

  // Run time.
  platform::Ref<GameManager> gm;
  platform::Ref<FTPSManager> CharacterManager;
  float currentTime = 0.0f;  // seconds elapsed on the timer
  bool TimeUp = false;
  platform::Ref<platform::Label> TimerValText;
  bool ObjectiveComplete = true;
  int arrests = 0;  // tasks completed
  int min = 0;
  int seconds = 0;
  int remainingTime = 0;  // whole seconds left, rounded up

  void OnTaskComplete();
  void OnTaskFailed();
  void OnLevelFailed();
  void OnTimeUp();
  void OnDeath();
  void OnLevelComplete();
  void UpdatePoints(int Points);
  void IncKillCount();
  // Shows (hides) the current task when the chain has it, it is set and it is not already so.
  void ActivateTask();
  void DeactivateTask();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyTrafficIntensity();
  void PlaceCharacter();
  void ShowPoints();
  void Fail(FailReason reason);
  [[nodiscard]] platform::GameObject* CurrentTaskObject() const;
};

}  // namespace Prowler
