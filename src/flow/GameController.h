#pragma once

#include "flow/LevelController.h"
#include "util/SingletonScene.h"

namespace platform {
class Registry;
}

namespace Kestrel {

class WatchVideoAdHandler;

// The menu framework's gameplay scene controller: the level's description, then play with pause
// and resume, and the complete and fail panels; a level failed by time first offers a revive for
// a rewarded video. One of its panels shows at a time.
class GameController : public SingletonScene<GameController> {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr const char* kMenuScene = "Manu";
  static constexpr int kReviveSeconds = 60;

  // Set while the gameplay scene is loaded for the menu framework: the scene then runs the
  // framework's checkpoint level instead of the game's own mission (FrameworkGate).
  static bool RunsFramework;

  platform::Ref<platform::GameObject> GamePlayPanel;
  platform::Ref<platform::GameObject> PausePanel;
  platform::Ref<platform::GameObject> levelDescriptionPanel;
  platform::Ref<platform::GameObject> levelCompletePanel;
  platform::Ref<platform::GameObject> levelFailedPanel;
  platform::Ref<platform::GameObject> loadingPanel;
  platform::Ref<WatchVideoAdHandler> videoADHandler;
  LevelController levelController;
  bool isGamePlay = false;
  bool isPause = false;
  bool isLevelDescription = false;
  float zeroTime = 0.0f;  // the time scale while a panel holds the game

  void OnClickOK();
  void OnClickPause();
  void OnClickResume();
  void OnClickRestart();
  void OnClickHome();
  void OnClickNext();
  void ShowlevelComplete();
  void ShowLevelFailed();
  // The revive offer of a level failed by time.
  void WatchVideo();

  // Loads the gameplay scene for the framework (time scale 1 first).
  static void LoadGamePlay();

 protected:
  void Start() override;
  void Update() override;

 private:
  // Shows `panel` and hides the other end, play and pause panels; the flags follow.
  void ShowOnly(const platform::Ref<platform::GameObject>& panel);
  [[nodiscard]] bool EndPanelShown() const;
  static void LoadInBackground(const char* scene);
};

}  // namespace Kestrel
