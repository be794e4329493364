/*
 * Runs a gameplay scene from the objective dialog to an end dialog and keeps cash, sound and time
 * scale in step with it. Start shows the objective, StartGame opens play, and LevelCompleted or
 * LevelFailed closes it through the shared isGameOver flag, so the first result wins. End dialogs,
 * bonus banners, fades and scene changes are routines that wait and then carry on. The static
 * references give other code a way to this scene's objects, while GameConstants and the preference
 * store carry mode, level and progress from one scene to the next.
 */
#include "mission/GameManager.h"

#include <algorithm>

#include "ads/RemoteValues.h"
#include "flow/SceneSwitcher.h"
#include "mission/FailReasonName.h"
#include "mission/Level.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "player/FTPSManager.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr int kKillBonus = 100;          // cash per kill banner
constexpr int kCivilianPenalty = 100;    // points and cash per civilian banner
constexpr float kBonusFlight = 1.0f;     // seconds the coin icon flies
constexpr double kSceneMoveDelay = 0.5;  // seconds of real time before a scene load
constexpr int kLastStoryLevel = 19;
constexpr float kOutFadeEnd = 0.4f;      // an Out fade ends once the alpha is below this

// Every sound source present in the scene, shown or hidden, persistent objects included: the end
// dialogs' and the pause dialog's own click sources are hidden when the mute happens and must be
// silent once they are shown.
void SetEverySoundMuted(bool muted) {
  platform::Engine::Instance().ForEachObject([muted](platform::GameObject& object) {
    // Reaches the sources that exist at this moment; one created later is not affected.
    for (platform::AudioSource* source : object.GetComponents<platform::AudioSource>()) source->mute = muted;
  });
}

// Optional scene objects are skipped when not set.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// These outlive a scene load. Awake points Instance at the new manager, while the others are
// changed in this file only by ResetStatics.
platform::Ref<GameManager> GameManager::Instance;
platform::Ref<Level> GameManager::_level;
platform::Ref<platform::Component> GameManager::_tut;
platform::Ref<platform::Component> GameManager::_spawner;
platform::Ref<platform::Component> GameManager::_OpenGamePlay;

void GameManager::Register(platform::Registry& r) {
  r.Component<GameManager>("Prowler::GameManager")
      .Priority(-100)
      .Field("EnemyKilledText", &GameManager::EnemyKilledText)
      .Field("Bonus", &GameManager::Bonus)
      .Field("BonusTarget", &GameManager::BonusTarget)
      .Field("BonusInitPos", &GameManager::BonusInitPos)
      .Field("PlayerControls", &GameManager::PlayerControls)
      .Field("Nextbtn", &GameManager::Nextbtn)
      .Field("ScoreBar", &GameManager::ScoreBar)
      .Field("ObjectiveDLG", &GameManager::ObjectiveDLG)
      .Field("PauseDLG", &GameManager::PauseDLG)
      .Field("LevelCompleteDLG", &GameManager::LevelCompleteDLG)
      .Field("LevelCompleteObjectiveDialog", &GameManager::LevelCompleteObjectiveDialog)
      .Field("LevelFailDLG", &GameManager::LevelFailDLG)
      .Field("MiniMap", &GameManager::MiniMap)
      .Field("RateUSDLG", &GameManager::RateUSDLG)
      .Field("Loading", &GameManager::Loading)
      .Field("FadePanel", &GameManager::FadePanel)
      .Field("ObjectiveText", &GameManager::ObjectiveText)
      .Field("CompleteText", &GameManager::CompleteText)
      .Field("WaitBeforeLF", &GameManager::WaitBeforeLF)
      .Field("WaitBeforeLC", &GameManager::WaitBeforeLC)
      .Field("GamePlaySound", &GameManager::GamePlaySound)
      .Field("DefaultFailReason", &GameManager::DefaultFailReason)
      .Field("CharacterManager", &GameManager::CharacterManager)
      .Field("ButtonSound", &GameManager::ButtonSound)
      .Field("failCP", &GameManager::failCP)
      .Field("failNative", &GameManager::failNative)
      .Field("winCP", &GameManager::winCP)
      .Field("winNative", &GameManager::winNative)
      .Method("StartGame", &GameManager::StartGame)
      .Method("HideObjective", &GameManager::HideObjective)
      .Method("Pause", &GameManager::Pause)
      .Method("Resume", &GameManager::Resume)
      .Method("Restart", &GameManager::Restart)
      .Method("Home", &GameManager::Home)
      .Method("Next", &GameManager::Next)
      .Method("RateUs", &GameManager::RateUs)
      .Method("RateUsLater", &GameManager::RateUsLater)
      .Method("LevelCompleted", &GameManager::LevelCompleted)
      .Method("LevelFailReciever", &GameManager::LevelFailReciever)
      .Method("LevelFailed", &GameManager::LevelFailed)
      .Method("ShowKilledText", &GameManager::ShowKilledText)
      .Method("ShowCivillianKilledText", &GameManager::ShowCivillianKilledText)
      .Method("updateCoins", &GameManager::updateCoins)
      .Method("HideControlls", &GameManager::HideControlls)
      .Method("ShowControlls", &GameManager::ShowControlls)
      .Method("SetObjectiveString", &GameManager::SetObjectiveString)
      .Method("SetCompleteString", &GameManager::SetCompleteString)
      .Method("Fade", &GameManager::Fade)
      .Static("Instance", &GameManager::Instance)
      .Static("_level", &GameManager::_level)
      .Static("_tut", &GameManager::_tut)
      .Static("_spawner", &GameManager::_spawner)
      .Static("_OpenGamePlay", &GameManager::_OpenGamePlay);
}

void GameManager::ResetStatics() {
  Instance.Reset();
  _level.Reset();
  _tut.Reset();
  _spawner.Reset();
  _OpenGamePlay.Reset();
}

void GameManager::Awake() {
  Instance = this;
  // Taken before any bonus flight moves the icon; BonusRoutine puts it back here after each
  // flight.
  if (Bonus) BonusInitPos = Bonus->transform().position();
  updateCoins();
}

void GameManager::Start() {
  // If no object carries the tag, the CharacterManager assigned in the scene is kept.
  // GamePlaySound below is replaced in any case, even by nothing when this object has no source.
  if (platform::GameObject* holder = platform::Engine::Instance().FindWithTag("ControllerManager"))
    CharacterManager = holder->GetComponent<FTPSManager>();
  GamePlaySound = GetComponent<platform::AudioSource>();
  HideControlls();
  SetShown(ObjectiveDLG, true);
  ClearCanvas();
  // Both flags are static and survive the scene load. If isGameOver stayed true from the last
  // level, LevelCompleted and LevelFailed would return at once and this level could not end.
  GameConstants::isGameOver = false;
  GameConstants::isGameStarted = false;
  platform::Input& input = platform::Engine::Instance().input();
  // Input belongs to the engine, not to the scene, so both buttons are released explicitly for the
  // new level.
  input.SetButton("Alpha0", false);
  input.SetButton("Alpha1", false);
}

void GameManager::PlayClick() {
  if (ButtonSound) ButtonSound->Play();
}

// Hides every end and pause dialog, the fade panel and the loading screen, and the minimap's
// canvas. The objective dialog and the completion banner are left as they are.
void GameManager::ClearCanvas() {
  SetShown(LevelCompleteDLG, false);
  SetShown(LevelFailDLG, false);
  SetShown(PauseDLG, false);
  SetShown(RateUSDLG, false);
  if (FadePanel) FadePanel->gameObject().SetActive(false);
  SetMiniMapCanvas(false);
  SetShown(Loading, false);
}

// Switches the Canvas component and leaves the minimap object itself active.
void GameManager::SetMiniMapCanvas(bool enabled) {
  if (!MiniMap) return;
  if (platform::Canvas* canvas = MiniMap->GetComponent<platform::Canvas>()) canvas->SetEnabled(enabled);
}

void GameManager::HideControlls() { SetShown(PlayerControls, false); }

void GameManager::ShowControlls() { SetShown(PlayerControls, true); }

void GameManager::HideObjective() { SetShown(ObjectiveDLG, false); }

void GameManager::updateCoins() {
  if (ScoreBar) ScoreBar->text = std::to_string(GameConstants::GAME_CASH());
}

void GameManager::StartGame() {
  PlayClick();
  SetMiniMapCanvas(true);
  GameConstants::isGameStarted = true;
  if (GamePlaySound) GamePlaySound->Play();
  HideObjective();
  ShowControlls();
}

void GameManager::Pause() {
  RemoteValues::setTime1ForAds();
  PlayClick();
  SetEverySoundMuted(true);
  if (GamePlaySound) GamePlaySound->Pause();
  // At scale 0, waits in game time, such as the one in BonusRoutine, stand still until the scale
  // is raised again. SceneMove waits in real time for this reason.
  platform::Time::SetTimeScale(0.0f);
  // ClearCanvas hides PauseDLG too, so the dialog has to be shown after it.
  ClearCanvas();
  SetShown(PauseDLG, true);
}

void GameManager::Resume() {
  // Comes before the click, which would otherwise play on a muted source.
  SetEverySoundMuted(false);
  PlayClick();
  if (GamePlaySound) GamePlaySound->Play();
  ShowControlls();
  // Pause turned this canvas off through ClearCanvas.
  SetMiniMapCanvas(true);
  SetShown(PauseDLG, false);
  platform::Time::SetTimeScale(1.0f);
}

void GameManager::Restart() {
  SetShown(Loading, true);
  PlayClick();
  // A restart chosen while paused finds the scale at 0, and the scale is global, so the new scene
  // would start frozen.
  platform::Time::SetTimeScale(1.0f);
  if (GameConstants::mode == GameMode::CareerMode) GameConstants::Restrating = true;
  StartRoutine(SceneMove("GamePlay"));
}

void GameManager::Home() {
  SetShown(Loading, true);
  // The load follows half a second later, so the state written below is in place before the menu
  // scene starts.
  StartRoutine(SceneMove("CarSelection"));
  PlayClick();
  platform::Time::SetTimeScale(1.0f);
  GameConstants::DemoMissionPlaying = false;
  // The level may have been launched with CareerMode stored here; left like that, the menu's Start
  // would load gameplay again.
  SceneSwitcher::CurrentScene = SceneName::MainMenu;
}

void GameManager::Next() {
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  prefs.SetInt(GameConstants::DemoPref, 1);
  SetShown(Loading, true);
  PlayClick();
  GameConstants::DemoMissionPlaying = false;
  // Moves on only to a level that is already unlocked. LevelCompleted raises the stored maximum
  // first: finishing level 4 with maximum 4 stores 5, and then 4 < 5 makes LEVELNO 5. With LEVELNO
  // 5 and maximum 5 the number stays, and level 5 is loaded again.
  if (GameConstants::mode == GameMode::StoryMode &&
      GameConstants::LEVELNO < prefs.GetInt(GameConstants::StoryMaxMissionPref, 1))
    GameConstants::LEVELNO = std::min(GameConstants::LEVELNO + 1, kLastStoryLevel);
  StartRoutine(SceneMove("GamePlay"));
}

// The name is taken by value because the routine outlives the caller's argument; a reference could
// dangle after the wait. Real time lets the wait end even at time scale 0.
platform::Routine GameManager::SceneMove(std::string scene) {
  co_await platform::WaitRealtime(kSceneMoveDelay);
  platform::Engine::Instance().LoadScene(scene);
}

void GameManager::RateUs() {
  PlayClick();
  platform::Services::Of(platform::Engine::Instance()).device().OpenUrl(GameConstants::RATEUS);
  SetShown(RateUSDLG, false);
}

void GameManager::RateUsLater() {
  PlayClick();
  SetShown(RateUSDLG, false);
}

void GameManager::LevelFailReciever(int val) {
  platform::Debug::Log("Level Fail RCVD Reason : " + FailReasonName(val));
  // Stored before LevelFailed runs. A direct call of LevelFailed keeps the reason that is already
  // set.
  DefaultFailReason = static_cast<FailReason>(val);
  LevelFailed();
}

void GameManager::LevelFailed() {
  if (GameConstants::isGameOver) return;
  // Raised before the routine starts waiting, so a completion or a second failure that arrives
  // during the wait is ignored.
  GameConstants::isGameOver = true;
  StartRoutine(LevelFailRoutine(WaitBeforeLF));
}

void GameManager::LevelCompleted() {
  if (GameConstants::isGameOver) return;
  GameConstants::isGameOver = true;
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  prefs.SetInt("DemoComplete", 1);
  const int level = GameConstants::LEVELNO;
  // Unlocks a level only when the highest one so far is finished: level 3 with maximum 3 stores 4,
  // while replaying level 2 with maximum 4 changes nothing. Level 18 can store 19, and level 19
  // stores nothing, so this step does not go past the last level.
  if (level <= kLastStoryLevel - 1 && level == prefs.GetInt(GameConstants::StoryMaxMissionPref, 1))
    prefs.SetInt(GameConstants::StoryMaxMissionPref, level + 1);
  // No level follows the last one, so there is nothing for the button to open.
  if (level == kLastStoryLevel) SetShown(Nextbtn, false);
  StartRoutine(LevelCompleteRoutine(WaitBeforeLC));
}

// The first step of both end routines: play stops and the screen clears.
void GameManager::StopGameplay() {
  if (GamePlaySound) GamePlaySound->Stop();
  GameConstants::DemoMissionPlaying = false;
  HideControlls();
  ClearCanvas();
}

platform::Routine GameManager::LevelFailRoutine(float wait) {
  StopGameplay();
  co_await platform::WaitSeconds(wait);
  // Muting waits until the delay is over, so effects of the final moments can still be heard.
  SetEverySoundMuted(true);
  SetShown(LevelFailDLG, true);
  SetShown(failCP, true);
  SetShown(failNative, true);
}

// The rate-us dialog takes the completion banner's place whenever the stored highest level is
// 2, 5, 8, ... (2 mod 3).
platform::Routine GameManager::LevelCompleteRoutine(float wait) {
  StopGameplay();
  co_await platform::WaitSeconds(wait);
  SetEverySoundMuted(true);
  // Reads the maximum that LevelCompleted may just have raised: a first win on level 4 stores 5,
  // and 5 % 3 is 2, so the dialog opens. With nothing stored, the fallback 0 gives remainder 0 and
  // the banner is shown. The early return also leaves winCP and winNative untouched.
  if (platform::Engine::Instance().prefs().GetInt(GameConstants::StoryMaxMissionPref, 0) % 3 == 2) {
    SetShown(RateUSDLG, true);
    co_return;
  }
  SetShown(LevelCompleteObjectiveDialog, true);
  SetShown(winCP, true);
  SetShown(winNative, true);
}

void GameManager::SetBanner(const std::string& txt, platform::Color color) {
  if (!EnemyKilledText) return;
  // The true includes hidden children: the text is written before BonusRoutine shows the banner.
  if (platform::Label* label = EnemyKilledText->GetComponentInChildren<platform::Label>(true)) {
    label->text = txt;
    label->color = color;
  }
}

void GameManager::ShowKilledText(std::string txt, platform::Color _color) {
  SetBanner(txt, _color);
  StartRoutine(BonusRoutine(kKillBonus));
}

void GameManager::ShowCivillianKilledText(std::string txt, platform::Color _color) {
  // Points drop at once, while the cash is taken by BonusRoutine a second later. With no level
  // set, the points step is skipped and the cash is still charged.
  if (Level* level = _level.Get()) level->UpdatePoints(-kCivilianPenalty);
  SetBanner(txt, _color);
  StartRoutine(BonusRoutine(-kCivilianPenalty));
}

// Shows the banner and flies the coin icon to the cash counter; a second later pays `cash` and
// puts both away. Every banner runs its own; the first to end hides what both show.
platform::Routine GameManager::BonusRoutine(int cash) {
  SetShown(EnemyKilledText, true);
  SetShown(Bonus, true);
  if (Bonus && BonusTarget) platform::Tween::Move(*Bonus, BonusTarget->transform().position(), kBonusFlight);
  // The wait equals the flight time, so the cash changes as the icon arrives.
  co_await platform::WaitSeconds(kBonusFlight);
  // The balance is read after the wait, not before it, so overlapping banners add up: two kills
  // from 500 end at 700. A balance remembered at the start would lose one of them.
  GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + cash);
  updateCoins();
  SetShown(EnemyKilledText, false);
  if (Bonus) {
    // A flight still under way (a later banner's) would carry the hidden icon off again.
    platform::Tween::Cancel(*Bonus);
    Bonus->transform().SetPosition(BonusInitPos);
    Bonus->SetActive(false);
  }
}

void GameManager::SetObjectiveString(std::string text) { StartRoutine(ObjectiveRoutine(std::move(text))); }

platform::Routine GameManager::ObjectiveRoutine(std::string text) {
  // The label changes one frame after the call, so this text replaces whatever was written to it
  // during the current frame.
  co_await platform::NextFrame();
  if (ObjectiveText) ObjectiveText->text = text;
}

void GameManager::SetCompleteString(std::string text) {
  if (CompleteText) CompleteText->text = std::move(text);
}

// The routine runs for twice the given duration: Fade(1, In) takes about 2 s to reach full alpha.
void GameManager::Fade(float duration, FadeType type) { StartRoutine(FadeInRoutine(2.0f * duration, type)); }

void GameManager::SetFadeAlpha(float alpha) {
  // The last step of a fade usually overshoots its duration, so the raw value can go above 1 or
  // below 0.
  if (FadePanel) FadePanel->color.w = std::clamp(alpha, 0.0f, 1.0f);
}

// In raises the alpha from 0 to 1 and leaves the panel showing; Out starts at 1 and hides the
// panel at the end. The panel is tested again after each wait because it may be gone by the time
// the routine resumes.
platform::Routine GameManager::FadeInRoutine(float duration, FadeType type) {
  if (!FadePanel) co_return;
  float elapsed = 0.0f;
  switch (type) {
    case FadeType::In:
      // The alpha is set before the panel is activated, so it does not appear with the alpha of an
      // earlier fade.
      SetFadeAlpha(0.0f);
      FadePanel->gameObject().SetActive(true);
      // Time is added before the alpha is set, so the final pass goes beyond the duration and the
      // clamp leaves the alpha at exactly 1.
      while (elapsed <= duration) {
        elapsed += platform::Time::deltaTime();
        SetFadeAlpha(elapsed / duration);
        co_await platform::FixedStep();
        if (!FadePanel) co_return;
      }
      break;
    case FadeType::Out:
      SetFadeAlpha(1.0f);
      FadePanel->gameObject().SetActive(true);
      while (true) {
        co_await platform::EndOfFrame();
        if (!FadePanel) co_return;
        elapsed += platform::Time::deltaTime();
        const float alpha = 1.0f - elapsed / duration;
        SetFadeAlpha(alpha);
        // With a duration of 2 s the alpha falls below 0.4 after 1.2 s, and the panel then
        // vanishes in one step instead of fading to nothing.
        if (alpha < kOutFadeEnd || elapsed > duration) {
          FadePanel->gameObject().SetActive(false);
          co_return;
        }
      }
    // Runs the Out fade inside this routine with the duration as it stands; Fade has already
    // doubled it, so it is not doubled again.
    case FadeType::Auto: co_await FadeInRoutine(duration, FadeType::Out); break;
  }
}

}  // namespace Prowler
