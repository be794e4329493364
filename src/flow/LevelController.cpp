/*
 * Runs a level as a count of arrivals at a single trigger volume. StartLevel shows the level's
 * object, sets up the timer with the fail callback, creates the player and places the trigger.
 * From then on TriggerEvent filters what enters, and Advance either moves the trigger on or ends
 * the level. The owner must advance the timer and call DoUpdate each frame.
 */
#include "flow/LevelController.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "util/KesTrigger.h"

namespace Kestrel {

void LevelController::Register(platform::Registry& r) {
  LevelData::Register(r);
  r.Record<LevelController>("Kestrel::LevelController")
      .Field("player", &LevelController::player)
      .Field("levelDiscriptionText", &LevelController::levelDiscriptionText)
      .Field("TimerText", &LevelController::TimerText)
      .Field("CheckPoint", &LevelController::CheckPoint)
      .Field("CheckPointTag", &LevelController::CheckPointTag)
      .Field("Levels", &LevelController::Levels)
      .Field("playerSelector", &LevelController::playerSelector)
      .Field("currentCheckPoint", &LevelController::currentCheckPoint)
      .Field("LastCheckPoint", &LevelController::LastCheckPoint);
}

// The level being played, or null before the first successful StartLevel, when the index is still
// -1.
const LevelData* LevelController::Current() const {
  if (currentLevel_ < 0 || currentLevel_ >= static_cast<int>(Levels.size())) return nullptr;
  return &Levels[static_cast<std::size_t>(currentLevel_)];
}

bool LevelController::StartLevel(int level, std::function<void()> completion, std::function<void()> fail) {
  // All level objects are hidden before the number is checked, so a failed start leaves none of
  // them showing.
  for (const LevelData& each : Levels)
    if (each.levelObject) each.levelObject->SetActive(false);
  if (level < 0 || level >= static_cast<int>(Levels.size())) {
    platform::Debug::LogError("LevelController: no level " + std::to_string(level));
    return false;
  }
  currentLevel_ = level;
  const LevelData& data = Levels[static_cast<std::size_t>(level)];
  if (levelDiscriptionText) levelDiscriptionText->text = data.objective;
  if (data.levelObject) data.levelObject->SetActive(true);
  // A fresh timer replaces the old one, along with its limit and its fail callback.
  Timer = LevelTimer(data.secsRequireToCompleteLevel, std::move(fail));
  Timer.Start();
  completion_ = std::move(completion);
  // A level without a start point creates no player and leaves `player` as it was.
  if (data.startPoint) player = playerSelector.Initialize(data.startPoint->transform());
  LastCheckPoint = static_cast<int>(data.checkPoints.size());
  // The handler captures `this`, so the record must not be moved or copied elsewhere while the
  // trigger can still fire.
  if (CheckPoint) {
    // The trigger lives in the controller's scene and goes with it.
    KesTrigger::OnTriggerEnter(*CheckPoint, [this](platform::Collider& col) { TriggerEvent(col); });
    PlaceCheckPoint();
  }
  return true;
}

// The checkpoint's own volume is switched off until it stands on the next checkpoint, so one
// arrival counts once; the arriving volume stays as it is and reaches the next checkpoints.
void LevelController::TriggerEvent(platform::Collider& col) {
  // Volumes with another tag pass through without counting.
  if (col.gameObject().tag() != CheckPointTag) return;
  if (CheckPoint) CheckPoint->SetEnabled(false);
  Advance();
}

void LevelController::Advance() {
  // With three checkpoints the count goes from 0 to 1 and 2, moving the trigger each time; the
  // third arrival makes it 3, which equals LastCheckPoint and ends the level. The trigger then
  // stays switched off.
  ++currentCheckPoint;
  if (currentCheckPoint < LastCheckPoint) {
    PlaceCheckPoint();
    if (CheckPoint) CheckPoint->SetEnabled(true);
    return;
  }
  // Stopped before the callback, so that the time can't run out on a level that has already been
  // completed.
  Timer.Stop();
  if (completion_) completion_();
}

// Leaves the trigger where it stands when no level is running, the index is outside the level's
// list or the entry is empty.
void LevelController::PlaceCheckPoint() {
  const LevelData* data = Current();
  if (!CheckPoint || !data || currentCheckPoint < 0 || currentCheckPoint >= static_cast<int>(data->checkPoints.size()))
    return;
  const platform::GameObject* point = data->checkPoints[static_cast<std::size_t>(currentCheckPoint)].Get();
  if (!point) return;
  CheckPoint->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
}

void LevelController::DoUpdate() {
  if (TimerText) TimerText->text = Timer.Text();
}

}  // namespace Kestrel
