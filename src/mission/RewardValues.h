#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// The cash a level pays, configured per level in the scene. Every amount is in cash units.
struct RewardValues {
  int ObjectiveReward = 0;       // per completed task (arrest)
  int LevelCompleteReward = 0;   // bonus for completing the level
  int LevelAttemptReward = 0;    // for playing the level, paid on completion and on failure
  int KillReward = 0;            // per kill
  int CivilianDeathPenalty = 0;  // taken when the level fails because a civilian died
  int RemainingTimeReward = 0;   // per whole second left on a timed level

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
