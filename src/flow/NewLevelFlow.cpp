/*
 * Decides what follows a completed story level. Start counts the transition and begins a routine
 * that waits, then compares the completed level's index and the stored ownership flags to choose
 * between the menu and the next level.
 */
#include "flow/NewLevelFlow.h"

#include "flow/AdsGateway.h"
#include "flow/SceneSwitcher.h"
#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "state/GameConstants.h"

namespace Prowler {

void NewLevelFlow::Register(platform::Registry& r) {
  r.Component<NewLevelFlow>("Prowler::NewLevelFlow").Field("_game", &NewLevelFlow::_game);
}

void NewLevelFlow::Start() {
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  if (prefs.GetInt(GameConstants::DemoPref, 0) == 1) AdsGateway::ShowInterstitial("OnSuccess");
  prefs.SetInt(kSessionPref, prefs.GetInt(kSessionPref, 0) + 1);
  StartRoutine(Continue());
}

// LEVELNO is still the index of the level just completed.
platform::Routine NewLevelFlow::Continue() {
  co_await platform::WaitSeconds(kDecisionDelay);
  // Looked up after the wait, so no pointer is held across it; without a manager the routine ends
  // and the panel stays.
  GameManager* game = Manager();
  if (!game) co_return;
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  // Index 2 with robot1 not stored as 1 leads to the menu; once it is 1, the same index goes on to
  // the next level.
  if (GameConstants::LEVELNO == kHeroRewardLevel && prefs.GetInt(MyKeyring::robot1, 0) != 1) {
    game->Home();
    prefs.SetInt(SceneSwitcher::kHeroPurchasePanelPref, 1);
  } else if (GameConstants::LEVELNO == kBallRewardLevel && prefs.GetInt(MyKeyring::ball1, 0) != 1) {
    prefs.SetInt(SceneSwitcher::kBallPurchasePanelPref, 1);
    game->Home();
  } else {
    gameObject().SetActive(false);
    game->Next();
  }
}

GameManager* NewLevelFlow::Manager() const { return _game ? _game.Get() : GameManager::Instance.Get(); }

}  // namespace Prowler
