#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"
#include "state/SharedEnums.h"

namespace platform {
class AudioSource;
class Image;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

class FTPSManager;
class Level;

// The single manager of the gameplay scene: the in-level dialogs (objective, pause, level
// complete, level failed, rate us, loading), the fade panel, the player's on-screen controls, the
// kill banners with their cash bonus, and the ways out of the level (restart, home, next). It
// receives the level's completion and failure hooks; whichever arrives first sets
// GameConstants::isGameOver and runs its end routine, the other is ignored.
class GameManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  // Meeting points of the running mission, filled by the manager, the level, the tutorial, the
  // enemy spawner and the open-world runner.
  static platform::Ref<GameManager> Instance;
  static platform::Ref<Level> _level;
  static platform::Ref<platform::Component> _tut;
  static platform::Ref<platform::Component> _spawner;
  static platform::Ref<platform::Component> _OpenGamePlay;

  platform::Ref<platform::GameObject> EnemyKilledText;  // kill banner, with a label
  platform::Ref<platform::GameObject> Bonus;            // coin icon that flies to the cash counter
  platform::Ref<platform::GameObject> BonusTarget;      // where the coin icon flies to
  glm::vec3 BonusInitPos{0.0f};                         // coin icon's world position when created (run time)
  platform::Ref<platform::GameObject> PlayerControls;
  platform::Ref<platform::GameObject> Nextbtn;
  platform::Ref<platform::Label> ScoreBar;  // cash counter
  platform::Ref<platform::GameObject> ObjectiveDLG;
  platform::Ref<platform::GameObject> PauseDLG;
  platform::Ref<platform::GameObject> LevelCompleteDLG;  // reward dialog; holds a reward panel
  platform::Ref<platform::GameObject> LevelCompleteObjectiveDialog;  // completion banner
  platform::Ref<platform::GameObject> LevelFailDLG;                  // fail dialog; holds a reward panel
  platform::Ref<platform::GameObject> MiniMap;  // its own canvas is enabled only during play
  platform::Ref<platform::GameObject> RateUSDLG;
  platform::Ref<platform::GameObject> Loading;
  platform::Ref<platform::Image> FadePanel;  // full-screen; optional
  platform::Ref<platform::Label> ObjectiveText;
  platform::Ref<platform::Label> CompleteText;
  float WaitBeforeLF = 0.0f;  // seconds of game time between a failure and the fail dialog
  float WaitBeforeLC = 0.0f;  // seconds of game time between completion and the completion dialog
  platform::Ref<platform::AudioSource> GamePlaySound;  // music: the source on this object (run time)
  FailReason DefaultFailReason = FailReason::Death;     // last reason received (run time)
  platform::Ref<FTPSManager> CharacterManager;          // on the object tagged "ControllerManager" (run time)
  platform::Ref<platform::AudioSource> ButtonSound;     // click of every button operation
  platform::Ref<platform::GameObject> failCP;           // advert holders, optional
  platform::Ref<platform::GameObject> failNative;
  platform::Ref<platform::GameObject> winCP;
  platform::Ref<platform::GameObject> winNative;

  void StartGame();
  void HideObjective();
  void Pause();
  void Resume();
  void Restart();
  void Home();
  void Next();
  void RateUs();
  void RateUsLater();
  void LevelCompleted();
  void LevelFailReciever(int val);
  void LevelFailed();
  // Kill banner: txt in _color; +100 cash one second later.
  void ShowKilledText(std::string txt, platform::Color _color);
  // Civilian banner: -100 points at once, -100 cash one second later.
  void ShowCivillianKilledText(std::string txt, platform::Color _color);
  void updateCoins();
  void HideControlls();
  void ShowControlls();
  // The objective text is set one frame later, the completion text at once.
  void SetObjectiveString(std::string text);
  void SetCompleteString(std::string text);
  // A fade lasting twice `duration` seconds.
  void Fade(float duration, FadeType type);
  // The fade itself, on the fade panel's alpha: In from clear to opaque, Out from opaque until
  // it is mostly clear, Auto as Out.
  platform::Routine FadeInRoutine(float duration, FadeType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlayClick();
  void ClearCanvas();
  void SetMiniMapCanvas(bool enabled);
  void SetBanner(const std::string& txt, platform::Color color);
  void SetFadeAlpha(float alpha);
  void StopGameplay();

  platform::Routine ObjectiveRoutine(std::string text);
  platform::Routine BonusRoutine(int cash);
  platform::Routine LevelCompleteRoutine(float wait);
  platform::Routine LevelFailRoutine(float wait);
  platform::Routine SceneMove(std::string scene);
};

}  // namespace Prowler
