#pragma once

#include <string>

#include "platform/core/Component.h"
#include "state/SharedEnums.h"

namespace platform {
class AudioSource;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The menu scene's controller. It shows one panel at a time (main menu, hero selection, ball
// selection, mode selection, story level selection, garage), remembers across scene loads which
// panel to show on arrival (CurrentScene), starts the gameplay scene in the chosen mode, grants the
// free hero and ball that the next-level transition promised, shows the exit panel on the back key
// and schedules the come-back reminder.
class SceneSwitcher : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static SceneName CurrentScene;  // panel to show on arrival

  // Stored keys of this controller ("DemoMission" is GameConstants::DemoPref).
  static constexpr const char* kDemoCompletePref = "DemoComplete";
  static constexpr const char* kHeroPurchasePanelPref = "HeroPurchasePanel";  // 1: grant hero 1 on arrival
  static constexpr const char* kBallPurchasePanelPref = "BallPurchasePanel";  // 1: grant ball 1 on arrival
  // Remote setting that marks the tutorial level as passed.
  static constexpr const char* kTutorialByPass = "TutorialByPass";
  static constexpr float kRewardArrowDelay = 0.2f;  // seconds from arrival to the arrow press
  static constexpr float kGamePlayLoadDelay = 0.1f;  // seconds from an open mode's choice to the load

  platform::Ref<platform::GameObject> MainMenuPanel;
  platform::Ref<platform::GameObject> SelectionMenu;  // hero selection
  platform::Ref<platform::GameObject> StorySelection;
  platform::Ref<platform::GameObject> ModeSelection;
  platform::Ref<platform::GameObject> Garage;
  platform::Ref<platform::GameObject> BallSelection;
  platform::Ref<platform::GameObject> Loading;  // loading screen
  platform::Ref<platform::GameObject> Exit;     // exit-confirmation panel
  platform::Ref<platform::Label> TotalCoins;    // cash total, written when the menu starts
  Modes CurrentMode = Modes::Career;             // choice on the mode-selection panel
  platform::Ref<platform::AudioSource> Sound;   // menu music
  // The hero and ball selection screens (`Prowler::HeroSelectionManager`,
  // `Prowler::BallSelectionManager`), whose right arrow brings a granted item into view.
  platform::Ref<platform::Component> _HeroSelectionManager;
  platform::Ref<platform::Component> _BallSelectionManager;
  platform::Ref<platform::GameObject> Charactor_Reward;  // announces the free hero
  platform::Ref<platform::GameObject> Ball_Reward;       // announces the free ball
  platform::Ref<platform::Label> VersionNumber;

  void SelectMainMenu();
  // An interstitial at MainMenu when the ad SDK has started, then the hero selection.
  void SelectSelectionMenu();
  void SelectBallMode();
  void SelectModeScene();
  void SelectStoryMode();
  void SelectGarage();
  // The mode buttons: the Modes value of the chosen mode.
  void UpdateMode(int _mode);
  // The mode panel's play button: story selection for Career; the gameplay scene in open-world
  // or survival mode.
  void SelectMode();
  void PlayStoryMode();
  void PlayCareerMode();
  // Hides every panel, remembers `scene` and shows its panel, or loads the gameplay scene for
  // CareerMode and StoryMode. Settings leaves every panel hidden.
  void SelectScene(SceneName scene);
  void Quit();
  void NotQuit();
  void MoreApp();
  void RateUs();
  void PrivacyPolicy();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ScheduleReminder();
  void GrantHero();
  void GrantBall();
  void LoadGamePlay();
  // The screen's ArrowClicked(false), through its registered type.
  static void PressRightArrow(const platform::Ref<platform::Component>& screen);
  static void OpenLink(const std::string& url);
};

}  // namespace Prowler
