#include "flow/FlowTypes.h"

#include "flow/All_Panel.h"
#include "flow/GameLevels.h"
#include "flow/LevelSelectionScript.h"
#include "flow/LoadingGearRotate.h"
#include "flow/MainMenuScript.h"
#include "flow/ModeChanger.h"
#include "flow/NewLevelFlow.h"
#include "flow/PanelUnlock.h"
#include "flow/SceneSwitcher.h"
#include "flow/SelectionManager.h"
#include "flow/SplashLoader.h"

namespace Prowler {

void RegisterFlowTypes(platform::Registry& registry) {
  SceneSwitcher::Register(registry);
  GameLevels::Register(registry);
  LevelSelectionScript::Register(registry);
  SplashLoader::Register(registry);
  NewLevelFlow::Register(registry);
  ModeChanger::Register(registry);
  LoadingGearRotate::Register(registry);
  SelectionManager::Register(registry);
  MainMenuScript::Register(registry);
  PanelUnlock::Register(registry);
  All_Panel::Register(registry);
}

void ResetFlowStatics() {
  SceneSwitcher::ResetStatics();
  GameLevels::ResetStatics();
  LevelSelectionScript::ResetStatics();
}

}  // namespace Prowler
