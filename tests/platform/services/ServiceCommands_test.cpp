/*
 * Checks the text commands that steer the simulated services, and how a set of services is
 * attached to an engine. A command changes what a simulated backend will do next, and the ordinary
 * service call and an engine step then show the effect. Refused commands return a message instead.
 * The last tests replace one backend with a real implementation and show that its commands are
 * turned down while the other services stay simulated.
 */
#include "platform/services/ServiceCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServiceTest.h"

namespace platform {
namespace {

using servicetest::kFrame;
using ::testing::HasSubstr;

class ServiceCommandsTest : public servicetest::ServiceTest {
 protected:
  std::string Run(std::vector<std::string> words) { return RunServiceCommand(services, words); }
};

TEST_F(ServiceCommandsTest, AdsInitDecidesTheNextStart) {
  // An optional tells "no reply yet" from a reported false, so a callback that did not run fails
  // the comparison.
  std::optional<bool> started;
  ASSERT_EQ(Run({"ads", "init", "fail"}), "");
  services.ads().Initialize(true, [&](bool ok) { started = ok; });
  engine.Step(kFrame);
  EXPECT_EQ(started, false);

  // An earlier failed start does not stick. The variable still holds false here, so true proves
  // that the second callback ran.
  ASSERT_EQ(Run({"ads", "init", "ok"}), "");
  services.ads().Initialize(true, [&](bool ok) { started = ok; });
  engine.Step(kFrame);
  EXPECT_EQ(started, true);
}

TEST_F(ServiceCommandsTest, AdsReadySetsReadinessPerKindAndPlacement) {
  AdService& ads = services.ads();
  // Readiness belongs to a pair of kind and placement: neither another placement nor the other
  // kind with the same placement becomes ready.
  ASSERT_EQ(Run({"ads", "ready", "interstitial", "OnSuccess", "yes"}), "");
  EXPECT_TRUE(ads.IsInterstitialReady("OnSuccess"));
  EXPECT_FALSE(ads.IsInterstitialReady("MainMenu"));
  EXPECT_FALSE(ads.IsRewardedReady("OnSuccess"));

  ASSERT_EQ(Run({"ads", "ready", "rewarded", "any", "yes"}), "");
  EXPECT_TRUE(ads.IsRewardedReady("onReward"));
  // A setting for a named placement wins over the earlier "any", so onReward is no longer ready.
  ASSERT_EQ(Run({"ads", "ready", "rewarded", "onReward", "no"}), "");
  EXPECT_FALSE(ads.IsRewardedReady("onReward"));
}

TEST_F(ServiceCommandsTest, AdsFinishEndsTheRewardedVideoOnScreen) {
  int completed = 0;
  services.ads().events().rewardedCompleted.Subscribe([&] { ++completed; });
  // With nothing on screen the command is refused and raises no event, which the final count of 1
  // confirms.
  EXPECT_EQ(Run({"ads", "finish", "complete"}), "no rewarded video is on screen");

  ASSERT_EQ(Run({"ads", "ready", "rewarded", "onReward", "yes"}), "");
  services.ads().ShowRewarded("onReward");
  EXPECT_EQ(Run({"ads", "finish", "complete"}), "");
  // The completion event is raised during the command itself, so no step is needed before this
  // check.
  EXPECT_EQ(completed, 1);
}

TEST_F(ServiceCommandsTest, AnalyticsStatusDecidesTheNextCheck) {
  std::optional<AnalyticsStatus> reported;
  ASSERT_EQ(Run({"analytics", "status", "unavailable"}), "");
  services.analytics().CheckDependencies([&](AnalyticsStatus s) { reported = s; });
  engine.Step(kFrame);
  EXPECT_EQ(reported, AnalyticsStatus::Unavailable);
}

TEST_F(ServiceCommandsTest, RemoteSetAndFetchDecideWhatTheNextFetchBrings) {
  RemoteConfigService& remote = services.remote();
  remote.SetDefaults({{"AdDelay", "80"}});
  // The value set here outlasts the failed fetch and is what the later successful one delivers.
  ASSERT_EQ(Run({"remote", "set", "AdDelay", "10"}), "");
  ASSERT_EQ(Run({"remote", "fetch", "fail"}), "");
  std::optional<FetchOutcome> outcome;
  remote.Fetch(60.0, [&](const FetchResult& result) { outcome = result.outcome; });
  engine.Step(kFrame);
  EXPECT_EQ(outcome, FetchOutcome::Failure);

  ASSERT_EQ(Run({"remote", "fetch", "ok"}), "");
  remote.Fetch(60.0, [&](const FetchResult& result) { outcome = result.outcome; });
  engine.Step(kFrame);
  EXPECT_EQ(outcome, FetchOutcome::Success);
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.GetLong("AdDelay"), 10);
}

TEST_F(ServiceCommandsTest, MalformedCommandsAreRefusedWithTheirUsage) {
  struct Case {
    std::vector<std::string> words;
    const char* message;
  };
  // Messages are compared as substrings, so later rows can give just the start of a usage line.
  // The rows cover missing words, unknown words and, last, an empty command, which must be refused
  // without reading a first word.
  const std::vector<Case> cases{
      {{"ads", "init"}, "usage: ads init ok|fail"},
      {{"ads", "init", "maybe"}, "usage: ads init ok|fail"},
      {{"ads", "ready", "banner", "MainMenu", "yes"}, "usage: ads ready interstitial|rewarded PLACEMENT|any yes|no"},
      {{"ads", "ready", "rewarded", "onReward", "true"}, "usage: ads ready"},
      {{"ads", "ready", "rewarded", "onReward"}, "usage: ads ready"},
      {{"ads", "finish", "skip"}, "usage: ads finish complete|fail|close"},
      {{"ads", "show"}, "unknown ads command"},
      {{"ads"}, "unknown ads command"},
      {{"analytics", "status", "maybe"}, "usage: analytics status available|unavailable"},
      {{"analytics", "enable"}, "usage: analytics status"},
      {{"remote", "set", "AdDelay"}, "usage: remote set KEY VALUE"},
      {{"remote", "fetch", "throttled"}, "usage: remote fetch ok|fail"},
      {{"remote", "get", "AdDelay"}, "unknown remote command"},
      {{"clock", "add", "5"}, "not a service command: \"clock\""},
      {{}, "not a service command"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    EXPECT_THAT(Run(c.words), HasSubstr(c.message));
  }
  // Two of the refused rows name this placement, one with "true" for yes and one with no answer.
  // Neither may have changed its readiness.
  EXPECT_FALSE(services.ads().IsRewardedReady("onReward"));
}

// An analytics backend that is not simulated: it keeps the event names it is sent.
class PlainAnalytics final : public AnalyticsService {
 public:
  // The callback is dropped, so a check on this backend is never answered; the test here sends
  // only an event.
  void CheckDependencies(CheckCallback) override {}
  void EnableCollection() override {}
  // The name is copied, because a string_view does not keep the caller's text alive.
  void LogEvent(std::string_view name) override { sent.emplace_back(name); }
  void LogLogin() override {}

  std::vector<std::string> sent;
};

TEST(ServicesTest, OfAttachesOneSetOfServicesToTheEngine) {
  Engine engine;
  Services& first = Services::Of(engine);
  // A second call must find the attached set instead of building another, or callers would see
  // different states.
  EXPECT_EQ(&Services::Of(engine), &first);
  EXPECT_EQ(engine.GetSystem<Services>(), &first);
}

TEST(ServicesTest, GivenBackendsReplaceTheSimulatedOnes) {
  Engine engine;
  auto plain = std::make_unique<PlainAnalytics>();
  // Taken before the move, as plain is null afterwards. The object itself stays where it is, so
  // the reference remains valid while the services own it.
  PlainAnalytics& analytics = *plain;
  // Backends left unset are simulated, which is why the ads command at the end still works.
  Services::Backends backends;
  backends.analytics = std::move(plain);
  // Attached before the first Services::Of on this engine, so that Of returns this set rather than
  // creating one.
  Services& services = engine.AddSystem(std::make_unique<Services>(std::move(backends)));
  EXPECT_EQ(&Services::Of(engine), &services);

  services.analytics().LogEvent("Level_1_Started");
  EXPECT_THAT(analytics.sent, testing::ElementsAre("Level_1_Started"));
  // Journal lines come from the simulated backend, which the plain one has replaced.
  EXPECT_TRUE(engine.journal().Lines("analytics").empty());
  EXPECT_EQ(RunServiceCommand(services, {"analytics", "status", "available"}), "analytics is not simulated in this run");

  EXPECT_EQ(RunServiceCommand(services, {"ads", "ready", "interstitial", "any", "yes"}), "");
  EXPECT_TRUE(services.ads().IsInterstitialReady("MainMenu"));
}

}  // namespace
}  // namespace platform
