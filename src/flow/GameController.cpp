/*
 * Drives a framework level through its panels and the engine's time scale. OnClickOK starts the
 * level and hands it two callbacks, one for completion and one for failure; these lead to the
 * complete panel or to the revive offer. Panel changes go through ShowOnly, which also refreshes
 * the flags that the back key consults. Leaving the level always means loading a scene, with the
 * time scale put back to 1 first.
 */
#include "flow/GameController.h"

#include "ads/WatchVideoAdHandler.h"
#include "flow/AudioController.h"
#include "flow/LevelSelection.h"
#include "flow/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace Kestrel {

namespace {

constexpr const char* kReviveTitle = "Revive";
constexpr const char* kReviveText = "Watch video ad to Continue!";

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

void Click() { AudioController::Instance().Click(); }

}  // namespace

bool GameController::RunsFramework = false;

void GameController::Register(platform::Registry& r) {
  // The record type is registered along with the component that holds it as a field.
  LevelController::Register(r);
  r.Component<GameController>("Kestrel::GameController")
      .Field("GamePlayPanel", &GameController::GamePlayPanel)
      .Field("PausePanel", &GameController::PausePanel)
      .Field("levelDescriptionPanel", &GameController::levelDescriptionPanel)
      .Field("levelCompletePanel", &GameController::levelCompletePanel)
      .Field("levelFailedPanel", &GameController::levelFailedPanel)
      .Field("loadingPanel", &GameController::loadingPanel)
      .Field("videoADHandler", &GameController::videoADHandler)
      .Field("levelController", &GameController::levelController)
      .Field("isGamePlay", &GameController::isGamePlay)
      .Field("isPause", &GameController::isPause)
      .Field("isLevelDescription", &GameController::isLevelDescription)
      .Field("zeroTime", &GameController::zeroTime)
      .Method("OnClickOK", &GameController::OnClickOK)
      .Method("OnClickPause", &GameController::OnClickPause)
      .Method("OnClickResume", &GameController::OnClickResume)
      .Method("OnClickRestart", &GameController::OnClickRestart)
      .Method("OnClickHome", &GameController::OnClickHome)
      .Method("OnClickNext", &GameController::OnClickNext)
      .Method("ShowlevelComplete", &GameController::ShowlevelComplete)
      .Method("ShowLevelFailed", &GameController::ShowLevelFailed)
      .Method("WatchVideo", &GameController::WatchVideo)
      .Static("instance", &GameController::instance)
      .Static("RunsFramework", &GameController::RunsFramework);
}

void GameController::ResetStatics() {
  ResetInstance();
  // Left set from an earlier run, the flag would make the next gameplay scene play the framework's
  // level.
  RunsFramework = false;
}

void GameController::Start() {
  if (levelDescriptionPanel) {
    ShowOnly(levelDescriptionPanel);
    platform::Time::SetTimeScale(zeroTime);
  } else {
    ShowOnly(GamePlayPanel);
    platform::Time::SetTimeScale(1.0f);
  }
}

// The back key works as a toggle: it pauses during play and resumes from the pause panel. While an
// end panel is up the three flags are false, so the key does nothing.
void GameController::Update() {
  if (platform::Engine::Instance().input().GetKeyDown(platform::Input::kBackKey)) {
    if (isGamePlay) OnClickPause();
    else if (isPause || isLevelDescription) OnClickResume();
  }
  // Advanced before DoUpdate, so that the label shows this frame's count and not the last one's.
  levelController.Timer.Advance(platform::Time::deltaTime());
  levelController.DoUpdate();
}

// Matches panels by the object they refer to. Unassigned panels are skipped, so passing an empty
// reference hides all five. The loading panel isn't among them and keeps its state.
void GameController::ShowOnly(const platform::Ref<platform::GameObject>& panel) {
  for (const auto* each : {&GamePlayPanel, &PausePanel, &levelDescriptionPanel, &levelCompletePanel, &levelFailedPanel})
    SetShown(*each, each->Get() == panel.Get());
  // Read back from the objects instead of being set from `panel`, so a panel that isn't assigned
  // leaves its flag false.
  isGamePlay = IsShown(GamePlayPanel);
  isPause = IsShown(PausePanel);
  isLevelDescription = IsShown(levelDescriptionPanel);
}

// Lets the first end of a level stand: while either end panel is up, a later completion or failure
// is ignored.
bool GameController::EndPanelShown() const { return IsShown(levelCompletePanel) || IsShown(levelFailedPanel); }

void GameController::OnClickOK() {
  Click();
  // The callbacks outlive this call, so they hold a reference and test it before use instead of
  // capturing a bare `this`.
  const platform::Ref<GameController> self(this);
  // With nothing stored the level is 1, the first one that is played, as level numbers count from
  // 1.
  const int level = platform::Engine::Instance().prefs().GetInt(LevelSelection::kCurrentLevelPref, 1);
  levelController.StartLevel(
      level,
      [self] {
        if (self) self->ShowlevelComplete();
      },
      [self] {
        if (self) self->WatchVideo();
      });
  ShowOnly(GamePlayPanel);
  platform::Time::SetTimeScale(1.0f);
}

void GameController::OnClickPause() {
  Click();
  ShowOnly(PausePanel);
  platform::Time::SetTimeScale(zeroTime);
}

void GameController::OnClickResume() {
  Click();
  ShowOnly(GamePlayPanel);
  platform::Time::SetTimeScale(1.0f);
}

void GameController::OnClickRestart() {
  Click();
  LoadGamePlay();
}

void GameController::OnClickHome() {
  Click();
  LoadInBackground(kMenuScene);
}

void GameController::OnClickNext() {
  Click();
  // Stored before the load because this controller belongs to the scene being left; the stored
  // value is what tells this way to the menu apart from OnClickHome.
  platform::Engine::Instance().prefs().SetInt(MenuManager::kLevelSelectionPref, 1);
  LoadInBackground(kMenuScene);
}

void GameController::ShowlevelComplete() {
  if (EndPanelShown()) return;
  ShowOnly(levelCompletePanel);
  // Placed behind the end-panel check, so a repeated completion report while the panel is up
  // doesn't unlock a further level.
  LevelSelection::UnlockNextLevel();
  platform::Time::SetTimeScale(zeroTime);
}

void GameController::ShowLevelFailed() {
  if (EndPanelShown()) return;
  ShowOnly(levelFailedPanel);
  platform::Time::SetTimeScale(zeroTime);
}

// Declining the video fails the level; watching it gives the timer 60 more seconds from where
// its count stands.
void GameController::WatchVideo() {
  // Holds the game while the offer is open. An accepted video sets the scale back to 1 through
  // OnClickResume, and a declined one leads to the fail panel, which uses zeroTime.
  platform::Time::SetTimeScale(0.0f);
  // Without a handler there is no way to offer the video, so the level fails straight away.
  if (!videoADHandler) {
    ShowLevelFailed();
    return;
  }
  const platform::Ref<GameController> self(this);
  videoADHandler->CallWatchVideoAd(
      kReviveTitle, kReviveText,
      [self] {
        if (!self) return;
        // A level with a limit of 90 seconds goes on with a limit of 150. The limit is raised
        // before the timer is started again, so that it doesn't resume with its time already used
        // up.
        self->levelController.Timer.AddToLimit(kReviveSeconds);
        self->levelController.Timer.Start();
        self->OnClickResume();
      },
      [self] {
        if (self) self->ShowLevelFailed();
      });
}

void GameController::LoadGamePlay() {
  // FrameworkGate clears this flag whenever it acts on it, so it has to be set again before each
  // load, a restart included. Without it the reloaded scene would play the game's own mission.
  RunsFramework = true;
  LoadInBackground(MenuManager::kGamePlayScene);
}

void GameController::LoadInBackground(const char* scene) {
  // Restart, Home and Next can be pressed while a panel holds the scale at zeroTime. The scale
  // isn't tied to this scene, so without this line the next one could begin frozen.
  platform::Time::SetTimeScale(1.0f);
  platform::Engine::Instance().LoadScene(scene);
}

}  // namespace Kestrel
