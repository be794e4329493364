/*
 * Gathers the set-up of the mission component types in one place: each type describes itself to
 * the registry through its own Register, and this code just passes the registry along. A new
 * mission type needs its header and its call added here.
 */
#include "mission/MissionTypes.h"

#include "mission/CallBacks.h"
#include "mission/CutScene.h"
#include "mission/CutSceneCam.h"
#include "mission/DisableCameras.h"
#include "mission/DummyScript.h"
#include "mission/EnableObjectOnStart.h"
#include "mission/GameManager.h"
#include "mission/Level.h"
#include "mission/LevelFailMessage.h"
#include "mission/LevelReward.h"
#include "mission/ObjectiveByPass.h"
#include "mission/OpenWorldGamePlay.h"
#include "mission/PointReached.h"
#include "mission/RewardManager.h"
#include "mission/RewardValues.h"
#include "mission/ShowLevelUpMsg.h"
#include "mission/StoleItem.h"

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
  CutScene::Register(registry);
  CutSceneCam::Register(registry);
  DisableCameras::Register(registry);
  EnableObjectOnStart::Register(registry);
  StoleItem::Register(registry);
  DummyScript::Register(registry);
  OpenWorldGamePlay::Register(registry);
}

// GameManager's static refs, such as _level, which Level::Start fills, outlive a single mission
// object. Another mission class that gains static state needs its reset called here.
void ResetMissionStatics() { GameManager::ResetStatics(); }

}  // namespace Prowler
