/*
 * Exercises the advert gateway, the remote values behind the advert delay, and the consent scene
 * against simulated services. Most tests feed console lines to a script driver and then compare
 * the "ads" journal, which records requests to the SDK, with the log, which records the reactions.
 * Table-driven tests restart the session for each case, so no banner, mark or preference leaks
 * into the next. ConsentTest swaps the data folder, and one test builds a bare engine without the
 * driver.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsManagerWrapper.h"
#include "ads/HideNativeAd.h"
#include "ads/IconAdsWrapper.h"
#include "ads/RemoteValues.h"
#include "GameRegistry.h"
#include "platform/core/Engine.h"
#include "platform/PlatformRegistry.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

const std::filesystem::path kTestDir = std::filesystem::path(PROWLER_TEST_DIR) / "ads";

// A run of the scenario language, over the project's data folder or over the small build order
// of tests/ads/data (the consent scene first). Run returns what the lines printed: failed checks
// and errors, empty when all held.
class AdsTest : public ::testing::Test {
 protected:
  explicit AdsTest(std::filesystem::path dataDir = PROWLER_DATA_DIR)
      : driver({.folder = "ads", .scriptName = "ads.scenario", .dataDir = std::move(dataDir)}) {}

  std::string Run(std::string_view text) { return driver.Run(text); }

  platform::Engine& engine() { return driver.engine(); }
  std::vector<std::string> AdsJournal() { return engine().journal().Lines("ads"); }
  // Matches part of a line, so a false result means that no log line contains the text anywhere.
  bool Logged(std::string_view line) {
    for (const std::string& l : engine().log().Lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
  // Dereferences the static instance, so a scene with a gateway must be loaded first. Call it
  // afresh after a restart rather than keeping the reference.
  AdsManagerWrapper& gateway() { return *AdsManagerWrapper::Instance; }

  // The fixture scene with its gateway started (consent given) and every reply delivered.
  void LoadStarted() {
    // The first step brings the start reply and the preloads, the second the replies to those
    // preloads. Clearing comes last, so tests see only what they cause themselves.
    ASSERT_EQ(Run("load ads.scene.json\ncall AdsManager Prowler::AdsManagerWrapper.initialize true\nstep 2\n"
                  "journal clear\nlog clear\n"),
              "");
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(AdsManagerWrapper::Instance);
  }

  prowler::test::ScriptDriver driver;
};

// One sequence of banner calls with the exact journal it must leave and the number of views the
// gateway then holds.
struct BannerCase {
  const char* name;
  std::vector<const char*> calls;  // a placement name to show, or "hide"
  std::vector<std::string> journal;
  std::size_t views;
};

// Showing first hides the views that exist, even the one about to be shown: MainMenu twice gives
// show, hide, show with one view. Hiding does not check visibility, so after MainMenu and Gameplay
// it journals a hide for both, although MainMenu was hidden already.
TEST_F(AdsTest, EachPlacementOwnsOneBannerViewAndOnlyOneBannerShows) {
  const BannerCase cases[] = {
      {"hiding before any banner does nothing", {"hide"}, {}, 0},
      {"the same placement twice reuses its view",
       {"MainMenu", "MainMenu"},
       {"show banner MainMenu", "hide banner MainMenu", "show banner MainMenu"},
       1},
      {"a second placement hides the first before it shows",
       {"MainMenu", "Gameplay"},
       {"show banner MainMenu", "hide banner MainMenu", "show banner Gameplay"},
       2},
      {"hiding hides every view in order",
       {"MainMenu", "Gameplay", "hide"},
       {"show banner MainMenu", "hide banner MainMenu", "show banner Gameplay", "hide banner MainMenu",
        "hide banner Gameplay"},
       2},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    LoadStarted();
    // The copy into std::string makes the comparison with "hide" compare text instead of pointers.
    for (const std::string call : c.calls) {
      const std::string command = call == "hide" ? "HideBanner" : "ShowBanner " + call;
      ASSERT_EQ(Run("call AdsManager Prowler::AdsManagerWrapper." + command + "\n"), "");
    }
    EXPECT_EQ(AdsJournal(), c.journal);
    EXPECT_EQ(gateway().bannerObjects.size(), c.views);
  }
}

TEST_F(AdsTest, AStartedSdkPreloadsAndBindsTheReactions) {
  ASSERT_EQ(Run("load ads.scene.json\njournal clear\ncall AdsManager Prowler::AdsManagerWrapper.initialize false\n"),
            "");
  // The start request is journaled at once, but preloading waits for the SDK's reply, which
  // arrives with the next step. Refused consent does not prevent the preloads.
  EXPECT_EQ(AdsJournal(), std::vector<std::string>{"init consent=false"});
  driver.session().Step(1);
  EXPECT_EQ(AdsJournal(), (std::vector<std::string>{"init consent=false", "load interstitial", "load rewarded"}));
  for (const char* line : {"Debugger_Interstitial Bound", "Debugger_Banner Bound", "Debugger_Icon Bound"})
    EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(AdsTest, AFailedStartPreloadsNothing) {
  ASSERT_EQ(Run("ads init fail\nload ads.scene.json\njournal clear\n"
                "call AdsManager Prowler::AdsManagerWrapper.initialize true\nstep 2\n"),
            "");
  EXPECT_EQ(AdsJournal(), std::vector<std::string>{"init consent=true"});
  EXPECT_FALSE(Logged("Bound"));
  // An interstitial is made ready so that showing it could produce reports; the lack of any "DTS:"
  // line then shows that no reactions were bound.
  ASSERT_EQ(Run("ads ready interstitial any yes\ncall AdsManager Prowler::AdsManagerWrapper.ShowInterstitial OnSuccess\n"
                "step 2\n"),
            "");
  EXPECT_FALSE(Logged("DTS:"));
}

// One SDK report, with the complete log and journal expected from it. The setup lines run before
// the scene loads, and the request runs after the journal and log are cleared.
struct ReactionCase {
  const char* name;
  const char* setup;   // console lines before the request
  const char* request;  // console lines that make the SDK report
  std::vector<std::string> log;  // over two frames: the report, then the reply to any preload
  std::vector<std::string> journalAfterReply;
};

// Started twice, as a second consent answer does: every reaction still runs once.
TEST_F(AdsTest, SdkReportsAreLoggedAndPreloadTheNextAdvertOnce) {
  // In the first case the closing of the advert triggers a preload, whose reply adds the third log
  // line. A failed show preloads too, and with nothing ready that reply is a failure. A banner
  // report preloads nothing.
  const ReactionCase cases[] = {
      {"interstitial shown and closed", "ads ready interstitial OnSuccess yes\n",
       "call AdsManager Prowler::AdsManagerWrapper.ShowInterstitial OnSuccess\n",
       {"DTS: IntersetiitalShown", "DTS: IntersetiitalClosed", "DTS: InterStitialLoaded"},
       {"show interstitial OnSuccess", "load interstitial"}},
      {"interstitial not ready", "", "call AdsManager Prowler::AdsManagerWrapper.ShowInterstitial OnSuccess\n",
       {"DTS: IntersetiitalFailedToShown", "DTS: InterStitialFailToLoaded"},
       {"show interstitial OnSuccess", "load interstitial"}},
      {"preload with an interstitial ready", "ads ready interstitial MainMenu yes\n",
       "call AdsManager Prowler::AdsManagerWrapper.LoadInterstitial\n", {"DTS: InterStitialLoaded"},
       {"load interstitial"}},
      {"preload with none ready", "", "call AdsManager Prowler::AdsManagerWrapper.LoadInterstitial\n",
       {"DTS: InterStitialFailToLoaded"}, {"load interstitial"}},
      {"banner shown", "", "call AdsManager Prowler::AdsManagerWrapper.ShowBanner Gameplay\n", {"DTS: BannerShown"},
       {"show banner Gameplay"}},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    ASSERT_EQ(Run(std::string(c.setup) + "load ads.scene.json\n"
                  "call AdsManager Prowler::AdsManagerWrapper.initialize true\nstep 2\n"
                  "call AdsManager Prowler::AdsManagerWrapper.initialize true\nstep 2\njournal clear\nlog clear\n" +
                  c.request + "step 2\n"),
              "");
    // Whole lists are compared, so a reaction bound twice by the second initialize would show up
    // as a repeated line.
    EXPECT_EQ(engine().log().Lines(), c.log);
    EXPECT_EQ(AdsJournal(), c.journalAfterReply);
  }
}

// Follows the reward callbacks through a refused request, a completed video and two overlapping
// requests. Each completion may pay one callback, and only one belonging to the video that was
// shown.
TEST_F(AdsTest, ARewardedVideoPaysItsOwnRewardOnceWhenItCompletes) {
  LoadStarted();
  int first = 0;
  int second = 0;
  // With no video ready the request is dropped together with its callback: the first completion
  // below brings the counter to 1, not 2.
  gateway().ShowRewardedVideo(PlaceholderName::MainMenu, [&first] { ++first; });
  EXPECT_TRUE(AdsJournal().empty()) << "no video is ready";
  ASSERT_EQ(Run("ads ready rewarded onReward yes\n"), "");
  // Availability is asked per placement, and only onReward was made ready.
  EXPECT_FALSE(gateway().IsRewardedVideoAvailable(PlaceholderName::MainMenu));
  EXPECT_TRUE(gateway().IsRewardedVideoAvailable(PlaceholderName::onReward));
  // Finishing without a video on screen is a console error, hence the check for non-empty output.
  EXPECT_NE(Run("ads finish complete\n"), "") << "no video is on screen";
  EXPECT_EQ(first, 0);

  gateway().ShowRewardedVideo(PlaceholderName::MainMenu, [&first] { ++first; });
  // The request named MainMenu, yet the video shown is the onReward one.
  EXPECT_EQ(AdsJournal(), std::vector<std::string>{"show rewarded onReward"});
  ASSERT_EQ(Run("ads finish complete\nstep\n"), "");
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(Logged("DTS: Rewarded Closed"));

  gateway().ShowRewardedVideo(PlaceholderName::onReward, [&second] { ++second; });
  // A second request before the first video finishes earns no extra reward: one completion raises
  // the counter to 1. The callback already paid stays at 1 as well.
  gateway().ShowRewardedVideo(PlaceholderName::onReward, [&second] { ++second; });
  ASSERT_EQ(Run("ads finish complete\n"), "");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, AFailedRewardedVideoPaysNothingAndPreloadsTheNext) {
  LoadStarted();
  int paid = 0;
  ASSERT_EQ(Run("ads ready rewarded any yes\n"), "");
  gateway().ShowRewardedVideo(PlaceholderName::onReward, [&paid] { ++paid; });
  // The journal is cleared after the show request, so the preload that follows the failure is the
  // only entry left.
  ASSERT_EQ(Run("journal clear\nads finish fail\n"), "");
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(Logged("DTS: Rewarded Fail to Shown"));
  EXPECT_EQ(AdsJournal(), std::vector<std::string>{"load rewarded"});
}

// Every scene that may be played first carries a gateway: the one of the first scene lives on,
// the later ones remove themselves.
TEST_F(AdsTest, TheFirstGatewayOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
  LoadStarted();
  ASSERT_EQ(Run("call AdsManager Prowler::AdsManagerWrapper.ShowBanner MainMenu\n"), "");
  // The address is kept to prove that the very same component is still the instance after the
  // second load.
  AdsManagerWrapper* first = AdsManagerWrapper::Instance.Get();
  EXPECT_TRUE(first->gameObject().persistent());
  ASSERT_EQ(Run("load ads.scene.json\nstep\n"), "");
  EXPECT_EQ(AdsManagerWrapper::Instance.Get(), first);
  std::size_t gateways = 0;
  // An unchanged Instance would not show that the newcomer is gone, so gateways are counted across
  // the engine's objects.
  engine().ForEachObject([&gateways](platform::GameObject& o) { gateways += o.GetComponents<AdsManagerWrapper>().size(); });
  EXPECT_EQ(gateways, 1u);
  EXPECT_EQ(first->bannerObjects.size(), 1u);
}

// A run whose engine has no outside services: no advert is requested and nothing breaks.
TEST(AdsWithoutSdkTest, EveryRequestDoesNothing) {
  // This test has no driver to reset class-wide state, so it does so before and after. The inner
  // block destroys the engine before the second reset.
  prowler::ResetGameStatics();
  {
    auto registry = std::make_unique<platform::Registry>();
    platform::RegisterPlatformTypes(*registry);
    prowler::RegisterGameTypes(*registry);
    platform::Engine engine(std::move(registry));
    AdsManagerWrapper& gateway = engine.CreateObject("AdsManager").AddComponent<AdsManagerWrapper>();
    platform::GameObject& slot = engine.CreateObject("IconSlot");
    slot.AddComponent<platform::Image>();
    slot.AddComponent<IconAdsWrapper>();
    HideNativeAd& hider = engine.CreateObject("NativeHider").AddComponent<HideNativeAd>();

    int paid = 0;
    gateway.initialize(true);
    gateway.LoadInterstitial();
    gateway.LoadRewarded();
    gateway.ShowInterstitial(PlaceholderName::OnSuccess);
    gateway.ShowBanner(PlaceholderName::MainMenu);
    gateway.HideBanner();
    gateway.hideAllAds();
    gateway.ShowRewardedVideo(PlaceholderName::onReward, [&paid] { ++paid; });
    // The 120 steps of 0.1 s add up to 12 s, giving delayed work time to run without services.
    for (int i = 0; i < 120; ++i) engine.Step(0.1);
    slot.SetActive(false);

    EXPECT_FALSE(gateway.IsInterstitialAvailable(PlaceholderName::OnSuccess));
    EXPECT_FALSE(gateway.IsRewardedVideoAvailable(PlaceholderName::onReward));
    EXPECT_TRUE(gateway.bannerObjects.empty());
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(hider.counter, 20);
    EXPECT_TRUE(engine.journal().Lines("ads").empty());
    // GetSystem only looks the services up; an advert call that created them on demand would leave
    // a non-null result here.
    EXPECT_EQ(engine.GetSystem<platform::Services>(), nullptr) << "asking must not attach a simulated SDK";
  }
  prowler::ResetGameStatics();
}

// Wall-clock seconds since the mark, and whether the delay then counts as over.
struct DelayCase {
  const char* name;
  const char* elapsed;  // seconds on the wall clock since the mark
  bool complete;
};

// The default delay is 80 s and the comparison is strict: 80 s is still too early, 80.5 s is
// enough.
TEST_F(AdsTest, TheAdvertDelayMustBeExceededAndThenStartsAgain) {
  const DelayCase cases[] = {
      {"well within", "30", false},
      {"exactly the delay", "80", false},
      {"half a second more", "80.5", true},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    RemoteValues::setTime1ForAds();
    const platform::DateTime mark = RemoteValues::Time1ForAds;
    ASSERT_EQ(Run(std::string("clock add ") + c.elapsed + "\n"), "");
    EXPECT_EQ(RemoteValues::isDealayCompleteForAds(), c.complete);
    // A successful ask moves the mark to the present, while an unsuccessful one must leave it
    // alone, or frequent asking would postpone the advert forever.
    EXPECT_EQ(RemoteValues::Time1ForAds, c.complete ? engine().clock().NowUtc() : mark);
    if (c.complete) {
      EXPECT_FALSE(RemoteValues::isDealayCompleteForAds()) << "the clock starts again";
    }
  }
}

TEST_F(AdsTest, BeforeTheClockIsMarkedTheFirstAskMarksItAndWaitsAWholeDelay) {
  // Without a mark there is nothing to measure from, so this ask answers no and sets the mark;
  // 80.5 s later the delay has passed.
  EXPECT_FALSE(RemoteValues::isDealayCompleteForAds());
  EXPECT_EQ(RemoteValues::Time1ForAds, engine().clock().NowUtc());
  ASSERT_EQ(Run("clock add 80.5\n"), "");
  EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
}

// A server setup with the delay expected after the reply; a null log means that no message is
// checked.
struct FetchCase {
  const char* name;
  const char* server;  // console lines that set up the simulated server
  std::string adDelay;
  const char* log;
};

TEST_F(AdsTest, InitialisingTheRemoteValuesMarksTheClockAndTakesAFetchedDelay) {
  const FetchCase cases[] = {
      {"fetched and activated", "remote set AdDelay 30\n", "30", nullptr},
      {"fetch failed: the default stays", "remote set AdDelay 30\nremote fetch fail\n", "80",
       "Fetch encountered an error."},
  };
  for (const FetchCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    // Moving the clock by 500 s first makes a mark set during initialisation differ from one set
    // at the start of the run.
    ASSERT_EQ(Run(std::string(c.server) + "clock add 500\ncall static RemoteValues.iniliaze\n"), "");
    RemoteValues& remote = RemoteValues::Instance();
    EXPECT_TRUE(remote.is_initialized);
    EXPECT_EQ(RemoteValues::Time1ForAds, engine().clock().NowUtc());
    // The fetch is asynchronous: the default of 80 still answers until the next step delivers the
    // reply.
    EXPECT_EQ(remote.getRemoteValue("AdDelay"), "80") << "nothing is taken before the reply";
    driver.session().Step(1);
    EXPECT_EQ(remote.getRemoteValue("AdDelay"), c.adDelay);
    EXPECT_EQ(remote.getRemoteValue("TutorialByPass"), "true");
    // An unknown key gives no value at all, unlike an empty string.
    EXPECT_EQ(remote.getRemoteValue("NoSuchKey"), std::nullopt);
    if (c.log) {
      EXPECT_TRUE(Logged(c.log));
    }
    RemoteValues::setTime1ForAds();
    // 31 s lies beyond the fetched delay of 30 but within the default of 80, so the answer shows
    // which one the delay check really uses.
    ASSERT_EQ(Run("clock add 31\n"), "");
    EXPECT_EQ(RemoteValues::isDealayCompleteForAds(), c.adDelay == "30");
  }
}

// The paused game stops the slots (game time) but not a countdown already running (real time).
TEST_F(AdsTest, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
  // After 90 s the countdown panel is showing, and only then is the time scale set to zero. The
  // countdown still ends within 3.05 s and shows its advert, whereas another 200 s bring no second
  // one: Adnumber stays at 1.
  ASSERT_EQ(Run("prefs set int DemoMission 1\nset static GameConstants.mode CareerMode\n"
                "ads ready interstitial OnSuccess yes\nload ads.scene.json\nrun 90\n"
                "expect shown Hud/Bg = true\njournal clear\n"),
            "");
  platform::Time::SetTimeScale(0.0f);
  ASSERT_EQ(Run("run 3.05\nexpect shown Hud/Bg = false\nexpect journal ads contains \"show interstitial OnSuccess\"\n"
                "run 200\nexpect pref Adnumber = 1\n"),
            "");
}

// Runs the same driver and helpers over the small data folder, whose build order starts with the
// consent scene.
class ConsentTest : public AdsTest {
 protected:
  ConsentTest() : AdsTest(kTestDir / "data") {}
};

// In the first-run test, button names the scene object to click; in the later one it only labels
// the case.
struct AnswerCase {
  const char* button;
  const char* consent;  // stored
  const char* init;     // journal line
};

// That data folder has no remote-value defaults: the built-in ones answer.
TEST_F(ConsentTest, BuiltInRemoteDefaultsAnswerWhenTheServiceHasNone) {
  // Confirms that the service itself has no value, so the 80 below can only be the built-in
  // default.
  ASSERT_EQ(platform::Services::Of(engine()).remote().Value("AdDelay"), std::nullopt);
  EXPECT_EQ(RemoteValues::Instance().getRemoteValue("AdDelay"), "80");
  EXPECT_EQ(RemoteValues::Instance().getRemoteValue("TutorialByPass"), "true");
  RemoteValues::setTime1ForAds();
  ASSERT_EQ(Run("clock add 80.5\n"), "");
  EXPECT_TRUE(RemoteValues::isDealayCompleteForAds());
}

// Nothing happens for 10 s without an answer: the scene stays and the SDK is not started. The wait
// of about 5 s counts from the click, so the scene is still there after 4.9 s and has changed
// after 5.1 s.
TEST_F(ConsentTest, TheFirstRunAsksAndStartsTheSdkWithTheAnswer) {
  const AnswerCase cases[] = {
      {"Yes", "1", "init consent=true"},
      {"No", "0", "init consent=false"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.button);
    driver.session().Restart();
    ASSERT_EQ(Run("prefs clear\nload Consent\n"
                  "expect shown Canvas/Terms = true\n"
                  "expect journal device contains screen-awake\n"
                  "run 10\n"
                  "expect scene = Consent\n"
                  "expect journal ads lacks init\n"),
              "");
    ASSERT_EQ(Run(std::string("click Canvas/Terms/") + c.button + "\n" +
                  "expect pref TermsShown = 1\n"
                  "expect pref userConsent = " + c.consent + "\n"
                  "expect shown Canvas/Terms = false\n"
                  "expect journal ads contains \"" + c.init + "\"\n"
                  "run 4.9\n"
                  "expect scene = Consent\n"
                  "run 0.2\n"
                  "expect scene = Splash\n"),
              "");
  }
}

// With a stored answer the SDK starts during the load, as the journal's sole entry, and the wait
// for the next scene begins at once.
TEST_F(ConsentTest, AnAnsweredQuestionIsNotAskedAgainAndTheSdkStartsAtOnce) {
  const AnswerCase cases[] = {
      {"given", "1", "init consent=true"},
      {"refused", "0", "init consent=false"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.button);
    driver.session().Restart();
    ASSERT_EQ(Run(std::string("prefs set int TermsShown 1\nprefs set int userConsent ") + c.consent +
                  "\nload Consent\n"
                  "expect shown Canvas/Terms = false\n"
                  "expect journal ads = \"" + c.init + "\"\n"
                  "expect field Canvas Prowler::UserConsentManager.userConsent = " +
                  (c.consent == std::string("1") ? "true" : "false") +
                  "\n"
                  "run 5.1\n"
                  "expect scene = Splash\n"),
              "");
  }
}

TEST_F(ConsentTest, TheLoadingBarFillsBeforeTheNextSceneLoads) {
  // Small frames keep the reading precise: with the bar filling in about 2 s, a frame of 0.02 s
  // moves it by 0.01, and the tolerance of 0.03 allows three frames.
  ASSERT_EQ(Run("frame 0.02\nprefs set int TermsShown 1\nload Consent\nrun 1\n"), "");
  const float halfway = engine().Find("Canvas/Loading")->GetComponent<platform::Slider>()->value();
  EXPECT_NEAR(halfway, 0.5f, 0.03f);
  // At 2.1 s the bar is full and stays at exactly 1, well before the scene changes at about 5 s.
  ASSERT_EQ(Run("run 1.1\n"), "");
  EXPECT_FLOAT_EQ(engine().Find("Canvas/Loading")->GetComponent<platform::Slider>()->value(), 1.0f);
}

}  // namespace
}  // namespace Prowler::test
