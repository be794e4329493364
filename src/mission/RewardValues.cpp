/*
 * Registers the reward amounts as a plain record, not a component, since the struct has no owner
 * object or lifecycle; the strings are the names by which data refers to them.
 */
#include "mission/RewardValues.h"

#include "platform/core/Registry.h"

namespace Prowler {

void RewardValues::Register(platform::Registry& r) {
  r.Record<RewardValues>("Prowler::RewardValues")
      .Field("ObjectiveReward", &RewardValues::ObjectiveReward)
      .Field("LevelCompleteReward", &RewardValues::LevelCompleteReward)
      .Field("LevelAttemptReward", &RewardValues::LevelAttemptReward)
      .Field("KillReward", &RewardValues::KillReward)
      .Field("CivilianDeathPenalty", &RewardValues::CivilianDeathPenalty)
      .Field("RemainingTimeReward", &RewardValues::RemainingTimeReward);
}

}  // namespace Prowler
