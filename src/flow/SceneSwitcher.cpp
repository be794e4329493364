/*
 * Drives the menu scene as a set of panels of which SelectScene shows at most one. The panel
 * buttons lead into SelectScene, which hides the panels, stores the choice in the static
 * CurrentScene and then shows a panel or loads the gameplay scene. CurrentScene outlives the
 * scene, so Start can open the panel chosen last or the one another class, such as GameManager,
 * wrote there. The reward grants in OnEnable also go through SelectScene, so a Start that follows
 * them lands on the same panel. Open-world and survival modes load gameplay from SelectMode
 * instead, after a short delay.
 */
#include "flow/SceneSwitcher.h"

#include <fmt/format.h>

#include "flow/AdsGateway.h"
#include "platform/core/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"
#include "vehicles/RegisteredPeer.h"

namespace Prowler {

namespace {
constexpr const char* kGamePlayScene = "GamePlay";

// The come-back reminder, a day after each visit of the menu.
constexpr const char* kReminderChannelId = "2222";
constexpr const char* kReminderChannelName = "Default Channel";
constexpr const char* kReminderChannelDescription = "Generic notifications";
constexpr int kReminderImportance = 3;
constexpr const char* kReminderTitle = "Survival Mode";
constexpr const char* kReminderText = "Come back and explore our new Survival Mode";
constexpr int kReminderMinutes = 1440;

constexpr const char* kVersionPrefix = "Version # ";

// A reference that tests false is skipped, so callers can pass panels the scene left unset.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

platform::PreferenceStore& Prefs() { return platform::Engine::Instance().prefs(); }

platform::Services& Services() { return platform::Services::Of(platform::Engine::Instance()); }
}  // namespace

SceneName SceneSwitcher::CurrentScene = SceneName::MainMenu;

void SceneSwitcher::Register(platform::Registry& r) {
  r.Component<SceneSwitcher>("Prowler::SceneSwitcher")
      .Field("MainMenuPanel", &SceneSwitcher::MainMenuPanel)
      .Field("SelectionMenu", &SceneSwitcher::SelectionMenu)
      .Field("StorySelection", &SceneSwitcher::StorySelection)
      .Field("ModeSelection", &SceneSwitcher::ModeSelection)
      .Field("Garage", &SceneSwitcher::Garage)
      .Field("BallSelection", &SceneSwitcher::BallSelection)
      .Field("Loading", &SceneSwitcher::Loading)
      .Field("Exit", &SceneSwitcher::Exit)
      .Field("TotalCoins", &SceneSwitcher::TotalCoins)
      .Field("CurrentMode", &SceneSwitcher::CurrentMode)
      .Field("Sound", &SceneSwitcher::Sound)
      .Field("_HeroSelectionManager", &SceneSwitcher::_HeroSelectionManager)
      .Field("_BallSelectionManager", &SceneSwitcher::_BallSelectionManager)
      .Field("Charactor_Reward", &SceneSwitcher::Charactor_Reward)
      .Field("Ball_Reward", &SceneSwitcher::Ball_Reward)
      .Field("VersionNumber", &SceneSwitcher::VersionNumber)
      .Method("SelectMainMenu", &SceneSwitcher::SelectMainMenu)
      .Method("SelectSelectionMenu", &SceneSwitcher::SelectSelectionMenu)
      .Method("SelectBallMode", &SceneSwitcher::SelectBallMode)
      .Method("SelectModeScene", &SceneSwitcher::SelectModeScene)
      .Method("SelectStoryMode", &SceneSwitcher::SelectStoryMode)
      .Method("SelectGarage", &SceneSwitcher::SelectGarage)
      .Method("UpdateMode", &SceneSwitcher::UpdateMode)
      .Method("SelectMode", &SceneSwitcher::SelectMode)
      .Method("PlayStoryMode", &SceneSwitcher::PlayStoryMode)
      .Method("PlayCareerMode", &SceneSwitcher::PlayCareerMode)
      .Method("SelectScene", &SceneSwitcher::SelectScene)
      .Method("Quit", &SceneSwitcher::Quit)
      .Method("NotQuit", &SceneSwitcher::NotQuit)
      .Method("MoreApp", &SceneSwitcher::MoreApp)
      .Method("RateUs", &SceneSwitcher::RateUs)
      .Method("PrivacyPolicy", &SceneSwitcher::PrivacyPolicy)
      .Static("CurrentScene", &SceneSwitcher::CurrentScene);
}

// CurrentScene belongs to no instance, so a new component does not reset it; this call does.
void SceneSwitcher::ResetStatics() { CurrentScene = SceneName::MainMenu; }

void SceneSwitcher::Awake() {
  ScheduleReminder();
  if (VersionNumber) VersionNumber->text = kVersionPrefix + Services().device().version();
  // The fallback is true, so with no remote value the tutorial counts as passed. The two
  // preferences are set here but not cleared: a later false leaves an earlier 1 in place.
  if (Services().remote().GetBool(kTutorialByPass, true)) {
    Prefs().SetInt(GameConstants::DemoPref, 1);
    Prefs().SetInt(kDemoCompletePref, 1);
  }
}

void SceneSwitcher::ScheduleReminder() {
  platform::NotificationService& notifications = Services().notifications();
  // The notification names its channel by id, so the channel is registered first.
  notifications.RegisterChannel(
      {kReminderChannelId, kReminderChannelName, kReminderChannelDescription, kReminderImportance});
  notifications.Schedule({kReminderChannelId, kReminderTitle, kReminderText, kReminderMinutes});
}

void SceneSwitcher::OnEnable() {
  // Both flags default to 0, so a first run grants nothing. If both are 1, the two grants run in
  // this order and the ball panel, selected last, is the one left showing.
  if (Prefs().GetInt(kHeroPurchasePanelPref, 0) == 1) GrantHero();
  if (Prefs().GetInt(kBallPurchasePanelPref, 0) == 1) GrantBall();
}

// Goes through SelectSelectionMenu, so an interstitial may be requested on the way; GrantBall
// calls SelectScene directly and requests none.
void SceneSwitcher::GrantHero() {
  SelectSelectionMenu();
  // The press comes 0.2 s after the panel is shown, and the screen reference is read when the call
  // fires, not now.
  Invoke([this] { PressRightArrow(_HeroSelectionManager); }, kRewardArrowDelay);
  SetShown(Charactor_Reward, true);
  // The item is stored before the flag is cleared. A stop between the two writes repeats the
  // grant, which stores the same 1, instead of losing it.
  Prefs().SetInt(MyKeyring::robot1, 1);
  Prefs().SetInt(kHeroPurchasePanelPref, 0);
}

void SceneSwitcher::GrantBall() {
  SelectScene(SceneName::Ball);
  SetShown(Ball_Reward, true);
  Invoke([this] { PressRightArrow(_BallSelectionManager); }, kRewardArrowDelay);
  Prefs().SetInt(MyKeyring::ball1, 1);
  Prefs().SetInt(kBallPurchasePanelPref, 0);
}

// Calls the screen's method by name through the registry, so this code needs neither the screen's
// header nor its concrete type. An unset screen is skipped silently; a screen without a matching
// method logs a warning with its object path.
void SceneSwitcher::PressRightArrow(const platform::Ref<platform::Component>& screen) {
  platform::Component* component = screen.Get();
  if (!component) return;
  const RegisteredPeer peer{component, platform::Engine::Instance().registry().TypeOf(*component)};
  const platform::Value isLeft[] = {platform::Value(false)};
  if (!peer.Call("ArrowClicked", isLeft))
    platform::Debug::LogWarning(
        fmt::format("SceneSwitcher: \"{}\" has no ArrowClicked(bool)", component->gameObject().Path()));
}

void SceneSwitcher::Start() {
  if (Sound) Sound->Play();
  if (AdsGateway::IsSdkInitialized()) AdsGateway::ShowBanner("MainMenu");
  if (TotalCoins) TotalCoins->text = std::to_string(GameConstants::GAME_CASH());
  // Any value works here, not just panels: CareerMode or StoryMode would load the gameplay scene.
  // Code that returns to this menu must therefore write a panel value first, as GameManager::Home
  // does.
  SelectScene(CurrentScene);
  // SelectScene leaves the loading screen alone, so it is hidden separately.
  SetShown(Loading, false);
}

// The back key is read every frame: a frame without a physics step still sees the press.
void SceneSwitcher::Update() {
  if (!platform::Engine::Instance().input().GetKeyDown(platform::Input::kBackKey)) return;
  // activeInHierarchy also takes hidden parents into account, so the exit panel opens only over a
  // main menu that is really active. On other panels, or with the exit panel already up, the key
  // does nothing here.
  const bool mainMenuShown = MainMenuPanel && MainMenuPanel->activeInHierarchy();
  const bool exitShown = Exit && Exit->activeInHierarchy();
  if (mainMenuShown && !exitShown) SetShown(Exit, true);
}

void SceneSwitcher::SelectMainMenu() { SelectScene(SceneName::MainMenu); }

void SceneSwitcher::SelectSelectionMenu() {
  if (AdsGateway::IsSdkInitialized()) AdsGateway::ShowInterstitial("MainMenu");
  SelectScene(SceneName::SelectionMenu);
}

void SceneSwitcher::SelectBallMode() { SelectScene(SceneName::Ball); }

void SceneSwitcher::SelectModeScene() { SelectScene(SceneName::ModeSelection); }

void SceneSwitcher::SelectStoryMode() { SelectScene(SceneName::StorySelection); }

void SceneSwitcher::SelectGarage() { SelectScene(SceneName::Garage); }

// The cast is unchecked. A number that matches no case in SelectMode ends in its default branch,
// and no scene loads.
void SceneSwitcher::UpdateMode(int _mode) { CurrentMode = static_cast<Modes>(_mode); }

void SceneSwitcher::SelectMode() {
  AdsGateway::ShowInterstitial("MidScene1");
  // Career returns early because it still needs a level choice; its mode is set later, in
  // SelectScene. The two cases that break must set the mode before the load, since this static
  // value carries the choice into the gameplay scene.
  switch (CurrentMode) {
    case Modes::Career: SelectStoryMode(); return;
    case Modes::OpenWorld: GameConstants::mode = GameMode::OpenWorldMode; break;
    case Modes::Survival: GameConstants::mode = GameMode::Survival; break;
    default: return;
  }
  SetShown(Loading, true);
  // The loading screen is already active during this 0.1 s, before the load is requested.
  Invoke([] { platform::Engine::Instance().LoadScene(kGamePlayScene); }, kGamePlayLoadDelay);
}

void SceneSwitcher::PlayStoryMode() { SelectScene(SceneName::CareerMode); }

void SceneSwitcher::PlayCareerMode() { SelectScene(SceneName::CareerMode); }

void SceneSwitcher::SelectScene(SceneName scene) {
  // The list holds addresses, so no reference is copied. Exit is included, so an open exit panel
  // closes with any switch. A new panel has to be added both here and to the switch below.
  for (const auto* panel : {&MainMenuPanel, &SelectionMenu, &StorySelection, &ModeSelection, &Garage, &Exit,
                            &BallSelection})
    SetShown(*panel, false);
  CurrentScene = scene;
  switch (scene) {
    case SceneName::MainMenu: SetShown(MainMenuPanel, true); break;
    case SceneName::SelectionMenu: SetShown(SelectionMenu, true); break;
    case SceneName::StorySelection: SetShown(StorySelection, true); break;
    case SceneName::Garage: SetShown(Garage, true); break;
    case SceneName::Ball: SetShown(BallSelection, true); break;
    case SceneName::ModeSelection: SetShown(ModeSelection, true); break;
    // Sets the mode itself, while StoryMode below keeps whatever mode is already stored.
    case SceneName::CareerMode:
      GameConstants::mode = GameMode::CareerMode;
      LoadGamePlay();
      break;
    case SceneName::StoryMode: LoadGamePlay(); break;
    case SceneName::Settings: break;
  }
}

void SceneSwitcher::LoadGamePlay() {
  SetShown(Loading, true);
  // GameManager::Restart raises this flag in career mode; a launch from the menu is not a restart,
  // so it is lowered before the load.
  GameConstants::Restrating = false;
  platform::Engine::Instance().LoadScene(kGamePlayScene);
}

void SceneSwitcher::Quit() { Services().device().Quit(); }

void SceneSwitcher::NotQuit() { SetShown(Exit, false); }

void SceneSwitcher::MoreApp() { OpenLink(GameConstants::MOREAPPS); }

void SceneSwitcher::RateUs() { OpenLink(GameConstants::RATEUS); }

void SceneSwitcher::PrivacyPolicy() { OpenLink(GameConstants::PrivacyPolicy); }

void SceneSwitcher::OpenLink(const std::string& url) { Services().device().OpenUrl(url); }

}  // namespace Prowler
