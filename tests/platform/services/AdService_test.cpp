/*
 * Checks the simulated advert service through its two outputs: the journal, which gets a line as
 * soon as a request is made, and the events, which answer requests at the next engine step.
 * AdEventLog turns every event into a line of text, so tests can compare whole sequences in order.
 * Readiness set beforehand with SetReady decides whether an interstitial or rewarded video is
 * shown or fails. A rewarded video is the exception to the timing: it stays on screen across steps
 * until FinishRewarded ends it, and that raises its events at once.
 */
#include "platform/services/SimulatedAdService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceTest.h"

namespace platform {
namespace {

using servicetest::kFrame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every advert event, by name, in the order raised.
class AdEventLog {
 public:
  // The type of each event picks the Track overload: plain events log their name alone, and those
  // that carry a placement log it after the name, as in "interstitial shown OnSuccess".
  explicit AdEventLog(AdEvents& events) {
    Track(events.interstitialLoaded, "interstitial loaded");
    Track(events.interstitialLoadFailed, "interstitial load failed");
    Track(events.interstitialShown, "interstitial shown");
    Track(events.interstitialShowFailed, "interstitial show failed");
    Track(events.interstitialClosed, "interstitial closed");
    Track(events.interstitialClicked, "interstitial clicked");
    Track(events.rewardedClosed, "rewarded closed");
    Track(events.rewardedShowFailed, "rewarded show failed");
    Track(events.rewardedCompleted, "rewarded completed");
    Track(events.bannerShown, "banner shown");
    Track(events.bannerShowFailed, "banner show failed");
    Track(events.bannerClicked, "banner clicked");
    Track(events.iconShown, "icon shown");
    Track(events.iconRefreshed, "icon refreshed");
    Track(events.iconShowFailed, "icon show failed");
  }

  std::vector<std::string> raised;

 private:
  void Track(Event<>& event, std::string name) {
    // The handler keeps a pointer to this log and is not unsubscribed here, so the log must stay
    // at its address for as long as events can be raised.
    event.Subscribe([this, name] { raised.push_back(name); });
  }
  void Track(Event<std::string_view>& event, std::string name) {
    event.Subscribe([this, name](std::string_view placement) { raised.push_back(name + " " + std::string(placement)); });
  }
};

class AdServiceTest : public servicetest::ServiceTest {
 protected:
  // Has to be declared before the event log, whose initialiser uses it; members are initialised in
  // the order of declaration.
  SimulatedAdService& ads = Sim<SimulatedAdService>(services.ads());
  AdEventLog events{ads.events()};
};

TEST_F(AdServiceTest, InitRecordsConsentAndReportsTheConfiguredOutcomeAtTheNextStep) {
  struct Case {
    bool consent;
    bool succeeds;
    const char* line;
  };
  // All three cases run on one service. The last one fails after two successes, so IsInitialized
  // must go back to false and not remember the earlier start.
  for (const Case& c : {Case{true, true, "init consent=true"}, Case{false, true, "init consent=false"},
                        Case{true, false, "init consent=true"}}) {
    SCOPED_TRACE(c.line + std::string(c.succeeds ? " ok" : " fail"));
    engine.journal().Clear();
    ads.SetInitSucceeds(c.succeeds);
    // Empty until the callback runs, which tells "not yet reported" apart from "reported as
    // failed".
    std::optional<bool> reported;
    ads.Initialize(c.consent, [&](bool succeeded) { reported = succeeded; });
    EXPECT_THAT(JournalLines("ads"), ElementsAre(c.line));
    EXPECT_FALSE(reported.has_value());
    engine.Step(kFrame);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, c.succeeds);
    EXPECT_EQ(ads.IsInitialized(), c.succeeds);
  }
}

TEST_F(AdServiceTest, IsInitializedOnlyOnceTheStartHasBeenReported) {
  // Starting without a callback is allowed, and the step must still complete the start.
  ads.Initialize(true, nullptr);
  EXPECT_FALSE(ads.IsInitialized());
  engine.Step(kFrame);
  EXPECT_TRUE(ads.IsInitialized());
}

TEST_F(AdServiceTest, ReadinessFollowsTheSettingsPerKindAndPlacement) {
  struct Setting {
    AdFormat format;
    const char* placement;
    bool ready;
  };
  struct Case {
    const char* name;
    std::vector<Setting> settings;
    bool interstitialAtOnSuccess;
    bool interstitialAtMainMenu;
    bool rewardedAtOnReward;
  };
  // Settings apply in order. "any" sets every placement of its kind and forgets earlier ones, so
  // OnSuccess true followed by any false leaves nothing ready. A placement set after "any" wins
  // for itself only: any true, then MainMenu false, still leaves OnSuccess ready.
  const std::vector<Case> cases{
      {"nothing is ready by default", {}, false, false, false},
      {"one placement", {{AdFormat::Interstitial, "OnSuccess", true}}, true, false, false},
      {"kinds are separate", {{AdFormat::Rewarded, "onReward", true}}, false, false, true},
      {"any covers every placement", {{AdFormat::Interstitial, "any", true}}, true, true, false},
      {"a placement overrides any",
       {{AdFormat::Interstitial, "any", true}, {AdFormat::Interstitial, "MainMenu", false}},
       true, false, false},
      {"any drops earlier placements",
       {{AdFormat::Interstitial, "OnSuccess", true}, {AdFormat::Interstitial, "any", false}},
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case set, relying on "any" dropping single placements. Each kind
    // needs its own call, as they are kept apart.
    ads.SetReady(AdFormat::Interstitial, "any", false);
    ads.SetReady(AdFormat::Rewarded, "any", false);
    for (const Setting& s : c.settings) ads.SetReady(s.format, s.placement, s.ready);
    EXPECT_EQ(ads.IsInterstitialReady("OnSuccess"), c.interstitialAtOnSuccess);
    EXPECT_EQ(ads.IsInterstitialReady("MainMenu"), c.interstitialAtMainMenu);
    EXPECT_EQ(ads.IsRewardedReady("onReward"), c.rewardedAtOnReward);
  }
}

TEST_F(AdServiceTest, LoadsAreRecordedAndAnInterstitialLoadReportsWhetherOneIsReady) {
  ads.LoadInterstitial();
  ads.LoadRewarded();
  EXPECT_THAT(JournalLines("ads"), ElementsAre("load interstitial", "load rewarded"));
  EXPECT_THAT(events.raised, IsEmpty());
  engine.Step(kFrame);
  // Two loads but one event: loading a rewarded video is recorded without raising anything.
  EXPECT_THAT(events.raised, ElementsAre("interstitial load failed"));

  // A load names no placement, so one ready placement is enough for it to succeed.
  ads.SetReady(AdFormat::Interstitial, "MidScene1", true);
  ads.LoadInterstitial();
  engine.Step(kFrame);
  EXPECT_THAT(events.raised, ElementsAre("interstitial load failed", "interstitial loaded"));
}

TEST_F(AdServiceTest, AReadyInterstitialIsShownThenClosedAtTheNextStep) {
  ads.SetReady(AdFormat::Interstitial, "OnSuccess", true);
  ads.ShowInterstitial("OnSuccess");
  EXPECT_THAT(JournalLines("ads"), ElementsAre("show interstitial OnSuccess"));
  EXPECT_THAT(events.raised, IsEmpty());
  engine.Step(kFrame);
  // One step both shows and closes the interstitial, with no call needed to end it. Showing does
  // not use up readiness, as the check below confirms.
  EXPECT_THAT(events.raised, ElementsAre("interstitial shown OnSuccess", "interstitial closed"));
  EXPECT_TRUE(ads.IsInterstitialReady("OnSuccess"));
}

TEST_F(AdServiceTest, AnInterstitialThatIsNotReadyFailsToShowAtItsPlacement) {
  ads.ShowInterstitial("MainMenu");
  EXPECT_THAT(JournalLines("ads"), ElementsAre("show interstitial MainMenu"));
  engine.Step(kFrame);
  EXPECT_THAT(events.raised, ElementsAre("interstitial show failed MainMenu"));
}

TEST_F(AdServiceTest, TheRewardedVideoOnScreenEndsAsTheConsoleSays) {
  struct Case {
    RewardedEnd end;
    std::vector<std::string> events;
  };
  // A failure raises no "rewarded closed", while a completed video reports its completion before
  // the close.
  const std::vector<Case> cases{
      {RewardedEnd::Complete, {"rewarded completed", "rewarded closed"}},
      {RewardedEnd::Fail, {"rewarded show failed"}},
      {RewardedEnd::Close, {"rewarded closed"}},
  };
  // Set once for all rounds, so a video that has been shown and ended must still be ready for the
  // next.
  ads.SetReady(AdFormat::Rewarded, "onReward", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.front());
    events.raised.clear();
    engine.journal().Clear();
    ads.ShowRewarded("onReward");
    EXPECT_THAT(JournalLines("ads"), ElementsAre("show rewarded onReward"));
    engine.Step(kFrame);
    // The step alone raises nothing; the video is still waiting for its end.
    EXPECT_THAT(events.raised, IsEmpty());
    EXPECT_TRUE(ads.IsRewardedShowing());

    EXPECT_EQ(ads.FinishRewarded(c.end), "");
    // No step in between: the end raises its events inside the call. A second FinishRewarded gets
    // a different reply and adds no event.
    EXPECT_EQ(events.raised, c.events);
    EXPECT_FALSE(ads.IsRewardedShowing());
    EXPECT_NE(ads.FinishRewarded(c.end), "");
    EXPECT_EQ(events.raised, c.events);
  }
}

TEST_F(AdServiceTest, ARewardedVideoThatIsNotReadyFailsToShowAndNothingIsOnScreen) {
  // Ready at another placement only, which must not help the one asked for.
  ads.SetReady(AdFormat::Rewarded, "OnSuccess", true);
  ads.ShowRewarded("onReward");
  EXPECT_FALSE(ads.IsRewardedShowing());
  // The refused video never counts as on screen, even before the step that reports its failure, so
  // there is nothing to finish.
  EXPECT_EQ(ads.FinishRewarded(RewardedEnd::Complete), "no rewarded video is on screen");
  engine.Step(kFrame);
  EXPECT_THAT(events.raised, ElementsAre("rewarded show failed"));
}

TEST_F(AdServiceTest, EachBannerViewShowsAndHidesAtItsOwnPlacement) {
  const BannerView menu = ads.CreateBanner("MainMenu");
  const BannerView gameplay = ads.CreateBanner("Gameplay");
  EXPECT_TRUE(menu);
  EXPECT_NE(menu, gameplay);
  // Creating a view is not a request and leaves no record; only showing and hiding do.
  EXPECT_THAT(JournalLines("ads"), IsEmpty());

  ads.ShowBanner(menu);
  ads.HideBanner(menu);
  ads.ShowBanner(gameplay);
  ads.ShowBanner(menu);
  EXPECT_THAT(JournalLines("ads"),
              ElementsAre("show banner MainMenu", "hide banner MainMenu", "show banner Gameplay", "show banner MainMenu"));
  EXPECT_THAT(events.raised, IsEmpty());
  engine.Step(kFrame);
  // Three shows give three events. The hide is recorded but has no event, and it does not cancel
  // the answer to the show before it.
  EXPECT_THAT(events.raised, ElementsAre("banner shown", "banner shown", "banner shown"));
}

TEST_F(AdServiceTest, AnUnknownBannerViewIsRefusedWithAnError) {
  // A default view has number 0, which is refused like the never created 7. The refusal goes to
  // the error log, with no journal line and no event.
  ads.ShowBanner(BannerView{});
  ads.HideBanner(BannerView{7});
  EXPECT_THAT(JournalLines("ads"), IsEmpty());
  EXPECT_THAT(LogLines(), ElementsAre("error: ads: no banner view 0", "error: ads: no banner view 7"));
  engine.Step(kFrame);
  EXPECT_THAT(events.raised, IsEmpty());
}

TEST_F(AdServiceTest, IconAdvertsAreNamedByTheirSlotsPath) {
  GameObject& canvas = engine.CreateObject("Canvas");
  GameObject& slot = canvas.CreateChild("IconSlot");
  ads.ShowIcon(slot, "Default", IconAnimation::Pulse, true);
  ads.DestroyIcon(slot);
  // The path joins the names from the root object down with a slash, so slots of equal name under
  // different parents can be told apart.
  EXPECT_THAT(JournalLines("ads"), ElementsAre("show icon Default Canvas/IconSlot", "destroy icon Canvas/IconSlot"));
  engine.Step(kFrame);
  // Destroying the icon before the step does not withdraw the answer already due.
  EXPECT_THAT(events.raised, ElementsAre("icon shown"));
}

TEST_F(AdServiceTest, HidingRequestsAreRecorded) {
  ads.HideNative();
  ads.HideAll();
  EXPECT_THAT(JournalLines("ads"), ElementsAre("hide native", "hide all"));
}

TEST_F(AdServiceTest, RepliesKeepTheOrderOfTheirRequests) {
  ads.SetReady(AdFormat::Interstitial, "any", true);
  ads.ShowInterstitial("OnSuccess");
  ads.LoadInterstitial();
  ads.ShowBanner(ads.CreateBanner("MainMenu"));
  engine.Step(kFrame);
  // One request may give several events, and these stay together: both interstitial events come
  // before the answer to the load that was made second.
  EXPECT_THAT(events.raised, ElementsAre("interstitial shown OnSuccess", "interstitial closed", "interstitial loaded",
                                         "banner shown"));
}

TEST_F(AdServiceTest, AReactionThatRequestsAgainIsAnsweredAFrameLater) {
  // This handler runs while the step is delivering answers, so its request arrives in the middle
  // of delivery.
  ads.events().interstitialClosed.Subscribe([this] { ads.LoadInterstitial(); });
  ads.SetReady(AdFormat::Interstitial, "OnSuccess", true);
  ads.ShowInterstitial("OnSuccess");
  engine.Step(kFrame);
  // The new request is recorded within the same step but answered in the next one. A handler that
  // keeps asking again therefore cannot hold up a single step.
  EXPECT_THAT(JournalLines("ads"), ElementsAre("show interstitial OnSuccess", "load interstitial"));
  EXPECT_THAT(events.raised, ElementsAre("interstitial shown OnSuccess", "interstitial closed"));
  engine.Step(kFrame);
  EXPECT_THAT(events.raised, ElementsAre("interstitial shown OnSuccess", "interstitial closed", "interstitial loaded"));
}

TEST_F(AdServiceTest, RecordsCarryTheUnscaledTimeOfTheRequest) {
  // Scaled time stands still at 0, so a record stamped with it would read 0 instead of 0.5.
  engine.time().timeScale = 0.0f;
  for (int i = 0; i < 30; ++i) engine.Step(kFrame);
  ads.HideAll();
  ASSERT_EQ(engine.journal().records().size(), 1u);
  const Journal::Record& record = engine.journal().records().front();
  EXPECT_EQ(record.channel, "ads");
  // 30 frames add up to half a second, which makes kFrame 1/60 s.
  EXPECT_NEAR(record.realTime, 0.5, 1e-9);
}

}  // namespace
}  // namespace platform
