/*
 * Gathers the registration of the flow components and the reset of their static state in two
 * calls. The types come from two namespaces, the game's own and the menu framework's, and share
 * one registry. A new type with static state needs a line in both functions, or a second
 * application run would start with values left over from the first.
 */
#include "flow/FlowTypes.h"

#include "flow/All_Panel.h"
#include "flow/AudioController.h"
#include "flow/FrameworkGate.h"
#include "flow/GameController.h"
#include "flow/GameLevels.h"
#include "flow/LevelSelectionScript.h"
#include "flow/LevelSelection.h"
#include "flow/LoadingGearRotate.h"
#include "flow/MainMenuScript.h"
#include "flow/MenuManager.h"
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
  Kestrel::AudioController::Register(registry);
  Kestrel::MenuManager::Register(registry);
  Kestrel::LevelSelection::Register(registry);
  // Also registers LevelController and, through it, LevelData, which is why neither appears in
  // this list.
  Kestrel::GameController::Register(registry);
  Kestrel::FrameworkGate::Register(registry);
}

void ResetFlowStatics() {
  SceneSwitcher::ResetStatics();
  GameLevels::ResetStatics();
  LevelSelectionScript::ResetStatics();
  Kestrel::AudioController::ResetStatics();
  Kestrel::MenuManager::ResetStatics();
  // This clears RunsFramework too, the flag that FrameworkGate acts on; the gate has no static
  // state of its own.
  Kestrel::GameController::ResetStatics();
}

}  // namespace Prowler
