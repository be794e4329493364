/*
 * Carries a mission from set-up to its single outcome. Start publishes the level, prepares the
 * HUD, traffic, task chain and hero, and Update then counts a timed level down once the game has
 * started. Task, point, death and time events arrive through the public On... and UpdatePoints
 * methods and end in either OnLevelComplete or Fail. Both fill the matching reward panel from the
 * level's counters before they invoke their hook, and both do nothing once
 * GameConstants::isGameOver is set.
 */
#include "mission/Level.h"

#include <cmath>

#include <fmt/format.h>

#include "mission/GameManager.h"
#include "mission/LevelReward.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "player/FTPSManager.h"
#include "state/GameConstants.h"
#include "traffic/CarDropPoint.h"
#include "traffic/TrafficManager.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

namespace {

constexpr int kLowTraffic = 8;
constexpr int kMediumTraffic = 16;
constexpr int kHighTraffic = 28;
constexpr int kReminderMinutes = 2880;  // two days

// The reward panel inside one of the manager's dialogs (hidden until the scene opens it).
LevelReward* PanelIn(const platform::Ref<platform::GameObject>& dialog) {
  return dialog ? dialog->GetComponentInChildren<LevelReward>(true) : nullptr;
}

// Gives null when no object carries the tag, so callers store the result and test it before use.
template <class T>
T* FindTagged(std::string_view tag) {
  platform::GameObject* holder = platform::Engine::Instance().FindWithTag(tag);
  return holder ? holder->GetComponent<T>() : nullptr;
}

void Vibrate() { platform::Services::Of(platform::Engine::Instance()).device().Vibrate(); }

// The vehicle manager's Carz[SelectedCar], when the scene holds it.
platform::GameObject* SelectedCar() {
  const VehicleManager* vm = VehicleManager::Instance.Get();
  return vm ? vm->CarObjectAt(vm->SelectedCar) : nullptr;
}

}  // namespace

void Level::Register(platform::Registry& r) {
  r.Component<Level>("Prowler::Level")
      .Priority(0)
      .Field("DefaultMode", &Level::DefaultMode)
      .Field("MissionType", &Level::MissionType)
      .Field("LevelTimerType", &Level::LevelTimerType)
      .Field("TrafficIntensity", &Level::TrafficIntensity)
      .Field("PlayerSpawnPoint", &Level::PlayerSpawnPoint)
      .Field("PlayerCarSpawnPoint", &Level::PlayerCarSpawnPoint)
      .Field("Traffic", &Level::Traffic)
      .Field("TimerTxt", &Level::TimerTxt)
      .Field("currentTask", &Level::currentTask)
      .Field("LevelTask", &Level::LevelTask)
      .Field("MaxKills", &Level::MaxKills)
      .Field("LevelTime", &Level::LevelTime)
      .Field("currentKills", &Level::currentKills)
      .Field("ObjectiveString", &Level::ObjectiveString)
      .Field("PointsRequiredToCompleteLevel", &Level::PointsRequiredToCompleteLevel)
      .Field("CurrentPoints", &Level::CurrentPoints)
      .Field("CompleteString", &Level::CompleteString)
      .Field("Reward", &Level::Reward)
      .Field("PointsSystem", &Level::PointsSystem)
      .Field("LevelCompleteCallBack", &Level::LevelCompleteCallBack)
      .Field("OpenWorldSpawnPoint", &Level::OpenWorldSpawnPoint)
      .Field("LevelFailCallBack", &Level::LevelFailCallBack)
      .Field("gm", &Level::gm)
      .Field("CharacterManager", &Level::CharacterManager)
      .Field("currentTime", &Level::currentTime)
      .Field("TimeUp", &Level::TimeUp)
      .Field("TimerValText", &Level::TimerValText)
      .Field("ObjectiveComplete", &Level::ObjectiveComplete)
      .Field("arrests", &Level::arrests)
      .Field("min", &Level::min)
      .Field("seconds", &Level::seconds)
      .Field("remainingTime", &Level::remainingTime)
      .Method("OnTaskComplete", &Level::OnTaskComplete)
      .Method("OnTaskFailed", &Level::OnTaskFailed)
      .Method("OnLevelFailed", &Level::OnLevelFailed)
      .Method("OnTimeUp", &Level::OnTimeUp)
      .Method("OnDeath", &Level::OnDeath)
      .Method("OnLevelComplete", &Level::OnLevelComplete)
      .Method("UpdatePoints", &Level::UpdatePoints)
      .Method("IncKillCount", &Level::IncKillCount)
      .Method("ActivateTask", &Level::ActivateTask)
      .Method("DeactivateTask", &Level::DeactivateTask);
}

void Level::Start() {
  platform::NotificationService& notifications =
      platform::Services::Of(platform::Engine::Instance()).notifications();
  // The channel is registered before the notification is scheduled, because the notification names
  // the channel by its id "3333".
  notifications.RegisterChannel({"3333", "Default Channel", "Generic notifications",
                                 platform::NotificationChannel::kDefaultImportance});
  notifications.Schedule({"3333", "Open World", "Come back and Steal Cars in open world mode", kReminderMinutes});

  GameManager::_level = this;
  if (platform::Label* points = PointsSystem.Get()) points->text = fmt::format("0/{}", PointsRequiredToCompleteLevel);
  GameConstants::CurrentForm.clear();
  GameConstants::LevelReward = Reward.LevelAttemptReward;

  // Both lookups come before the code that depends on them: the texts below go through gm, and
  // PlaceCharacter returns at once without CharacterManager.
  gm = FindTagged<GameManager>("GameManager");
  CharacterManager = FindTagged<FTPSManager>("ControllerManager");

  // The caption is hidden for every level here and shown again at the end of Start only when the
  // level is time based.
  if (TimerTxt) TimerTxt->gameObject().SetActive(false);
  ApplyTrafficIntensity();

  currentTime = 0.0f;
  TimeUp = false;
  currentTask = 0;

  if (GameManager* manager = gm.Get()) {
    manager->SetObjectiveString(ObjectiveString);
    manager->SetCompleteString(CompleteString);
  }

  // Every task is hidden first, whatever state the scene saved it in, so that ActivateTask leaves
  // just the task at index 0 showing.
  for (const auto& task : LevelTask)
    if (task) task->SetActive(false);
  ActivateTask();

  PlaceCharacter();

  // An Objective level has to earn this flag by finishing its last task. Other mission types keep
  // the value they came with, true by default, so for them the check in OnTaskComplete rests on
  // the kill count alone.
  if (MissionType == LevelMissionType::Objective) ObjectiveComplete = false;

  if (LevelTimerType == TimerType::TimeBased && TimerTxt) {
    // Without a child or a label on it TimerValText stays unset; Update still counts the time and
    // can fail the level, it just shows nothing.
    if (platform::Transform* first = TimerTxt->transform().GetChild(0))
      TimerValText = first->gameObject().GetComponent<platform::Label>();
    TimerTxt->gameObject().SetActive(true);
  }
}

void Level::Update() {
  if (LevelTimerType != TimerType::TimeBased || TimeUp) return;
  if (!GameConstants::isGameStarted || GameConstants::isGameOver) return;
  currentTime += platform::Time::deltaTime();
  // Rounding up keeps a started second on display. With LevelTime 90 and currentTime 24.5, 65.5
  // becomes 66, so min is 1, seconds is 6 and the label reads "1 : 6", without a leading zero.
  remainingTime = static_cast<int>(std::ceil(LevelTime - currentTime));
  min = remainingTime / 60;
  seconds = remainingTime % 60;
  if (platform::Label* label = TimerValText.Get()) label->text = fmt::format("{} : {}", min, seconds);
  // The exact time is compared, not the rounded one, so the level fails on the first frame past
  // LevelTime and not on the frame that hits it exactly.
  if (currentTime > LevelTime) OnTimeUp();
}

void Level::ApplyTrafficIntensity() {
  TrafficManager* traffic = Traffic.Get();
  if (!traffic) return;
  switch (TrafficIntensity) {
    // NotAvailable switches off the whole traffic object, while the other cases leave it as it is
    // and only set its limit.
    case TrafficStatus::NotAvailable: traffic->gameObject().SetActive(false); break;
    case TrafficStatus::Low: traffic->trafficLimit = kLowTraffic; break;
    case TrafficStatus::Medium: traffic->trafficLimit = kMediumTraffic; break;
    case TrafficStatus::High: traffic->trafficLimit = kHighTraffic; break;
    default: traffic->trafficLimit = 0; break;
  }
}

// A level that starts at the wheel puts the hero at the drop point of the selected car, so that
// leaving the car lands the hero beside it.
void Level::PlaceCharacter() {
  FTPSManager* manager = CharacterManager.Get();
  if (!manager) return;
  if (DefaultMode == CharacterMode::PCAR) {
    // If the car or its drop point is missing, PlayerSpawnPoint keeps the object assigned in the
    // scene.
    if (platform::GameObject* car = SelectedCar())
      if (CarDropPoint* dropPoint = car->GetComponentInChildren<CarDropPoint>(true))
        PlayerSpawnPoint = &dropPoint->gameObject();
  }
  // The manager gets both spawn points before it is told to use them, and the mode is selected
  // last, once the hero has been placed.
  manager->PlayerSpwanPoint = PlayerSpawnPoint;
  manager->CarSpwarnPoint = PlayerCarSpawnPoint;
  manager->SetPlayerToSpawnPoints();
  manager->SelectMode(DefaultMode);
}

// Null covers an empty chain, an index outside it and an unset entry, which lets ActivateTask and
// DeactivateTask run without checks of their own.
platform::GameObject* Level::CurrentTaskObject() const {
  if (currentTask < 0 || currentTask >= static_cast<int>(LevelTask.size())) return nullptr;
  return LevelTask[static_cast<std::size_t>(currentTask)].Get();
}

void Level::ActivateTask() {
  if (platform::GameObject* task = CurrentTaskObject(); task && !task->activeSelf()) task->SetActive(true);
}

void Level::DeactivateTask() {
  if (platform::GameObject* task = CurrentTaskObject(); task && task->activeSelf()) task->SetActive(false);
}

// Hides the finished task and shows the next. With three tasks, the first two calls move
// currentTask to 1 and 2; the third leaves it at 2 and, in an Objective level, sets
// ObjectiveComplete. The final check runs on each call, so the level also needs currentKills to
// have reached MaxKills.
void Level::OnTaskComplete() {
  ++arrests;
  DeactivateTask();
  // The size is cast to int before 1 is subtracted: an empty chain gives -1 and takes the else
  // branch, where an unsigned size would wrap to a huge number.
  if (currentTask < static_cast<int>(LevelTask.size()) - 1) {
    ++currentTask;
    ActivateTask();
  } else if (MissionType == LevelMissionType::Objective) {
    ObjectiveComplete = true;
  }
  if (ObjectiveComplete && currentKills >= MaxKills) OnLevelComplete();
}

// Points may be negative and then lower the score. With 300 required, a score of 250 plus 100
// shows "350/300" and completes the level. Open world and survival ignore points altogether.
void Level::UpdatePoints(int Points) {
  if (GameConstants::mode == GameMode::OpenWorldMode || GameConstants::mode == GameMode::Survival) return;
  CurrentPoints += Points;
  ShowPoints();
  if (CurrentPoints >= PointsRequiredToCompleteLevel) OnLevelComplete();
}

void Level::ShowPoints() {
  if (platform::Label* points = PointsSystem.Get())
    points->text = fmt::format("{}/{}", CurrentPoints, PointsRequiredToCompleteLevel);
}

void Level::IncKillCount() {}

void Level::OnLevelComplete() {
  if (GameConstants::isGameOver) return;
  Vibrate();
  // The panel is filled before the hook is invoked, so its amounts are ready when the dialog
  // opens. In an untimed level Update never writes remainingTime, so it keeps its initial 0 and
  // earns no time reward.
  if (gm)
    if (LevelReward* panel = PanelIn(gm->LevelCompleteDLG))
      panel->SetCompleteRewardVal(Reward, currentKills, remainingTime, arrests);
  LevelCompleteCallBack.Invoke();
}

void Level::OnDeath() { Fail(FailReason::Death); }

void Level::OnTaskFailed() { Fail(FailReason::ObjectiveIncomplete); }

void Level::OnLevelFailed() {
  // Fail makes the same check, but it is needed here too, or the device would vibrate for a level
  // that is already over.
  if (GameConstants::isGameOver) return;
  Vibrate();
  Fail(FailReason::CivilianDeath);
}

void Level::OnTimeUp() {
  if (GameConstants::isGameOver) return;
  // Update stops at this flag, so the timer raises the failure once even if isGameOver is set only
  // later.
  TimeUp = true;
  Fail(FailReason::TimeUp);
}

void Level::Fail(FailReason reason) {
  if (GameConstants::isGameOver) return;
  if (gm)
    if (LevelReward* panel = PanelIn(gm->LevelFailDLG))
      panel->SetFailRewardVal(Reward, currentKills, remainingTime, arrests, reason);
  LevelFailCallBack.Invoke(static_cast<int>(reason));
}

}  // namespace Prowler
