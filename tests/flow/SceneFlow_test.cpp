#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "flow/SceneSwitcher.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

// Stand-ins for the advert gateway, under the name the scene flow reaches it by (only when the
// build has none: the real one is used where it exists; either asks the SDK, whose journal the
// tests read), and for a selection screen, which records its arrow presses (the switcher reaches
// the screens through its fields, whatever their type).
enum class Placement : int { MainMenu = 1, OnSuccess = 4, Gameplay = 8, MidScene1 = 9 };

class GatewayStandIn : public platform::Component {
 public:
  static platform::Ref<GatewayStandIn> Instance;

  void ShowInterstitial(Placement p) { Sdk().ShowInterstitial(Name(p)); }
  void ShowBanner(Placement p) {
    platform::AdService& sdk = Sdk();
    sdk.ShowBanner(sdk.CreateBanner(Name(p)));
  }

 protected:
  void Awake() override { Instance = this; }

 private:
  static platform::AdService& Sdk() { return platform::Services::Of(platform::Engine::Instance()).ads(); }
  static std::string Name(Placement p) {
    const platform::EnumInfo* names = platform::Engine::Instance().registry().FindEnum(typeid(Placement));
    return *names->NameOf(static_cast<long long>(p));
  }
};
platform::Ref<GatewayStandIn> GatewayStandIn::Instance;

class SelectionScreenStandIn : public platform::Component {
 public:
  std::vector<bool> arrows;  // isLeft of each press
  void ArrowClicked(bool isLeft) { arrows.push_back(isLeft); }
};

constexpr const char* kGatewayType = "Prowler::AdsManagerWrapper";

void RegisterStandIns(platform::Registry& r) {
  if (!r.Find(kGatewayType)) {
    r.Enum<Placement>("Prowler::PlaceholderName", {{"MainMenu", Placement::MainMenu},
                                                   {"OnSuccess", Placement::OnSuccess},
                                                   {"Gameplay", Placement::Gameplay},
                                                   {"MidScene1", Placement::MidScene1}});
    r.Component<GatewayStandIn>(kGatewayType)
        .Method("ShowInterstitial", &GatewayStandIn::ShowInterstitial)
        .Method("ShowBanner", &GatewayStandIn::ShowBanner)
        .Static("Instance", &GatewayStandIn::Instance);
  }
  r.Component<SelectionScreenStandIn>("FlowTest::SelectionScreen")
      .Method("ArrowClicked", &SelectionScreenStandIn::ArrowClicked);
}

using Requests = std::vector<std::string>;

class SceneFlowTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::Services& services() { return platform::Services::Of(engine()); }

  // A persistent gateway, as the start-up scene leaves one for the whole run.
  void AddGateway() {
    platform::GameObject& holder = engine().CreateObject("AdsManager");
    engine().DontDestroyOnLoad(holder);
    holder.AddComponent(*engine().registry().Find(kGatewayType));
  }

  // The advert requests shown so far ("show interstitial MainMenu", "show banner MainMenu").
  Requests Shown() {
    Requests shown;
    for (const std::string& line : engine().journal().Lines("ads"))
      if (line.starts_with("show ")) shown.push_back(line);
    return shown;
  }

  // Starts the ad SDK; it reports its start at the next frame.
  void StartSdk() {
    services().ads().Initialize(true, {});
    driver.session().Step(1);
    ASSERT_TRUE(services().ads().IsInitialized());
  }

  prowler::test::ScriptDriver driver{{.folder = "flow", .scriptName = "flow.scenario", .extraTypes = RegisterStandIns}};
};

TEST_F(SceneFlowTest, MenuAdvertsWaitForTheSdkExceptTheModeChoice) {
  struct Case {
    const char* name;
    bool sdkStarted;
    Requests atStart;       // once the menu has started
    Requests leavingMenu;   // after the main menu's play button
    Requests choosingMode;  // after the mode panel's play button
  };
  const Case cases[] = {
      {"sdk started", true, {"show banner MainMenu"}, {"show banner MainMenu", "show interstitial MainMenu"},
       {"show banner MainMenu", "show interstitial MainMenu", "show interstitial MidScene1"}},
      {"sdk not started", false, {}, {}, {"show interstitial MidScene1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run("restart\nload Splash\n"), "");
    AddGateway();
    if (c.sdkStarted) StartSdk();
    ASSERT_EQ(Run("run 0.2\nexpect scene = CarSelection\n"), "");
    EXPECT_EQ(Shown(), c.atStart);
    ASSERT_EQ(Run("click Canvas/MainMenu/PlayBtn\nexpect shown Canvas/HeroSelection = true\n"), "");
    EXPECT_EQ(Shown(), c.leavingMenu);
    ASSERT_EQ(Run("click Canvas/HeroSelection/NextBtn\nclick Canvas/ModeSelection/PlayBtn\n"), "");
    EXPECT_EQ(Shown(), c.choosingMode);
  }
}

TEST_F(SceneFlowTest, NextLevelTransitionAsksForAnAdvertOnceTheTutorialIsPassed) {
  struct Case {
    const char* name;
    const char* demoMission;  // prefs command for "DemoMission"
    Requests requests;
  };
  const Case cases[] = {
      {"tutorial passed", "prefs set int DemoMission 1\n", {"show interstitial OnSuccess"}},
      {"tutorial not passed", "prefs set int DemoMission 0\n", {}},
      {"fresh install", "prefs del DemoMission\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Run("restart\nload next_level.scene.json\n"), "");
    AddGateway();
    ASSERT_EQ(Run(std::string(c.demoMission) + "show Canvas/NextLevelFlow\nstep\nexpect pref Session = 1\n"), "");
    EXPECT_EQ(Shown(), c.requests);
    ASSERT_EQ(Run("prefs clear\n"), "");
  }
}

// The menu granting hero 1 brings it into view on the hero screen: one right-arrow press, 0.2 s
// after the menu arrives.
TEST_F(SceneFlowTest, GrantedHeroIsBroughtIntoViewByOneRightArrowPress) {
  ASSERT_EQ(Run("prefs set int HeroPurchasePanel 1\nload CarSelection\n"), "");
  platform::GameObject& screen = *engine().FindPath("Canvas/HeroSelection");
  auto& heroScreen = screen.AddComponent<SelectionScreenStandIn>();
  auto& switcher = *engine().FindPath("SceneManager")->GetComponent<SceneSwitcher>();
  switcher._HeroSelectionManager = &heroScreen;

  driver.session().RunFor(0.15);
  EXPECT_TRUE(heroScreen.arrows.empty());
  driver.session().RunFor(0.1);
  EXPECT_EQ(heroScreen.arrows, std::vector<bool>{false});
  driver.session().RunFor(1.0);
  EXPECT_EQ(heroScreen.arrows.size(), 1u);
  EXPECT_EQ(Run("expect shown Canvas/HeroSelection = true\nexpect shown Canvas/CharactorReward = true\n"), "");
}

// A screen of a type without the arrow operation is reported, not a crash.
TEST_F(SceneFlowTest, ArrowPressOnAScreenWithoutArrowsIsReported) {
  ASSERT_EQ(Run("prefs set int BallPurchasePanel 1\nload CarSelection\n"), "");
  auto& switcher = *engine().FindPath("SceneManager")->GetComponent<SceneSwitcher>();
  switcher._BallSelectionManager = &switcher;
  driver.session().RunFor(0.3);
  bool reported = false;
  for (const std::string& line : engine().log().Lines())
    reported = reported || line.find("\"SceneManager\" has no ArrowClicked(bool)") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_EQ(Run("expect shown Canvas/BallSelection = true\nexpect pref ball1 = 1\n"), "");
}

TEST_F(SceneFlowTest, TutorialStaysAheadWhenTheRemoteSettingSaysSo) {
  services().remote().SetDefaults({{"TutorialByPass", "false"}});
  ASSERT_EQ(Run("load CarSelection\n"
                "expect pref DemoMission = absent\n"
                "expect pref DemoComplete = absent\n"),
            "");
}

TEST_F(SceneFlowTest, ReminderChannelIsRegisteredBeforeTheReminderIsScheduled) {
  ASSERT_EQ(Run("load CarSelection\n"), "");
  const std::vector<std::string> expected = {
      R"(channel 2222 "Default Channel" "Generic notifications" 3)",
      R"(schedule 2222 "Survival Mode" "Come back and explore our new Survival Mode" 1440)",
  };
  EXPECT_EQ(engine().journal().Lines("notifications"), expected);
}

}  // namespace
}  // namespace Prowler::test
