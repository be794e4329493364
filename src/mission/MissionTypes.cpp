#include "mission/MissionTypes.h"

#include "mission/CallBacks.h"
#include "mission/GameManager.h"
#include "mission/Level.h"
#include "mission/LevelFailMessage.h"
#include "mission/LevelReward.h"
#include "mission/ObjectiveByPass.h"
#include "mission/PointReached.h"
#include "mission/RewardManager.h"
#include "mission/RewardValues.h"
#include "mission/ShowLevelUpMsg.h"

namespace Prowler {

void RegisterMissionTypes(platform::Registry& registry) {
  RewardValues::Register(registry);
  CallBacks::Register(registry);
  Level::Register(registry);
  PointReached::Register(registry);
  ObjectiveByPass::Register(registry);
  GameManager::Register(registry);
  LevelReward::Register(registry);
  RewardManager::Register(registry);
  ShowLevelUpMsg::Register(registry);
  LevelFailMessage::Register(registry);
}

void ResetMissionStatics() { GameManager::ResetStatics(); }

}  // namespace Prowler
