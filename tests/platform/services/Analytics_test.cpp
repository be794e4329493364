/*
 * Checks how the simulated analytics backend answers a dependency check and what it writes to the
 * "analytics" journal channel. A call on the service records its line at once, while the status
 * reaches the callback in a later engine.Step. The tests therefore look at the state both before
 * and after stepping, from plain test code and from within a component's Update.
 */
#include "platform/services/SimulatedAnalytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "ServiceTest.h"

namespace platform {
namespace {

using servicetest::kFrame;
using ::testing::ElementsAre;

class AnalyticsTest : public servicetest::ServiceTest {
 protected:
  SimulatedAnalytics& analytics = Sim<SimulatedAnalytics>(services.analytics());
};

// Starts the dependency check from its first Update, as a game component does, and notes the
// frame in which the status arrives.
class CheckingComponent final : public Component {
 public:
  void Update() override {
    // Only the first Update sends a request, so requestFrame keeps the frame of that call for
    // comparison with replyFrame.
    if (requestFrame) return;
    requestFrame = Time::frameCount();
    Services::Of(Engine::Instance()).analytics().CheckDependencies([this](AnalyticsStatus s) {
      status = s;
      replyFrame = Time::frameCount();
    });
  }

  std::optional<std::uint64_t> requestFrame;
  std::optional<std::uint64_t> replyFrame;
  std::optional<AnalyticsStatus> status;
};

TEST_F(AnalyticsTest, TheCheckReportsTheConfiguredStatusAtTheNextStepNeverDuringTheCall) {
  for (AnalyticsStatus configured : {AnalyticsStatus::Available, AnalyticsStatus::Unavailable}) {
    SCOPED_TRACE(ToString(configured));
    // Without this the second pass would find two "check" lines, its own and the one of the first
    // pass.
    engine.journal().Clear();
    analytics.SetStatus(configured);
    std::optional<AnalyticsStatus> reported;
    analytics.CheckDependencies([&](AnalyticsStatus s) { reported = s; });
    EXPECT_THAT(JournalLines("analytics"), ElementsAre("check"));
    EXPECT_FALSE(reported.has_value());
    engine.Step(kFrame);
    EXPECT_EQ(reported, configured);
  }
}

TEST_F(AnalyticsTest, ACheckStartedDuringUpdateIsAnsweredInTheFollowingFrame) {
  auto& checker = engine.CreateObject("FbAnalytics").AddComponent<CheckingComponent>();
  engine.Step(kFrame);
  ASSERT_TRUE(checker.requestFrame.has_value());
  // The step that runs Update must not answer its own request: asked in frame N, answered in frame
  // N + 1.
  EXPECT_FALSE(checker.replyFrame.has_value());
  engine.Step(kFrame);
  ASSERT_TRUE(checker.replyFrame.has_value());
  EXPECT_EQ(*checker.replyFrame, *checker.requestFrame + 1);
  EXPECT_EQ(checker.status, AnalyticsStatus::Available);
}

TEST_F(AnalyticsTest, TheStatusIsTheOneSetWhenTheCheckStarted) {
  std::optional<AnalyticsStatus> reported;
  analytics.CheckDependencies([&](AnalyticsStatus s) { reported = s; });
  // This change falls between the call and the reply, yet Available is still reported.
  analytics.SetStatus(AnalyticsStatus::Unavailable);
  engine.Step(kFrame);
  EXPECT_EQ(reported, AnalyticsStatus::Available);
}

TEST_F(AnalyticsTest, CollectionAndEventsAreRecorded) {
  analytics.EnableCollection();
  analytics.LogLogin();
  analytics.LogEvent("Level_5_Started");
  analytics.LogEvent("Ads_Shown_3");
  EXPECT_THAT(JournalLines("analytics"), ElementsAre("enable", "login", "event Level_5_Started", "event Ads_Shown_3"));
}

}  // namespace
}  // namespace platform
