#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/LevelData.h"
#include "flow/LevelTimer.h"
#include "util/StoreSelector.h"

namespace platform {
class Collider;
class Label;
}  // namespace platform

namespace Kestrel {

// Runs one checkpoint level of the menu framework against its timer: the player is created at
// the level's start point and reaches its checkpoints in order through one trigger volume that
// moves from checkpoint to checkpoint. A plain record held by the game controller.
struct LevelController {
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> player;  // the created player
  platform::Ref<platform::Label> levelDiscriptionText;
  platform::Ref<platform::Label> TimerText;
  platform::Ref<platform::Collider> CheckPoint;  // the moving checkpoint trigger
  std::string CheckPointTag = "Player";          // the tag of the volume that reaches a checkpoint
  std::vector<LevelData> Levels;                 // indexed by the stored level number (from 1)
  StoreSelector playerSelector;                  // the player's template, by the stored avatar
  int currentCheckPoint = 0;
  int LastCheckPoint = 0;
  LevelTimer Timer;

  // Starts Levels[level]: false, with an error in the log, when there is no such entry.
  bool StartLevel(int level, std::function<void()> completion, std::function<void()> fail);
  // The checkpoint trigger's reaction to a volume entering it.
  void TriggerEvent(platform::Collider& col);
  // Shows the timer on TimerText.
  void DoUpdate();

 private:
  void Advance();
  void PlaceCheckPoint();

  [[nodiscard]] const LevelData* Current() const;

  int currentLevel_ = -1;  // index into Levels of the level being played
  std::function<void()> completion_;
};

}  // namespace Kestrel
