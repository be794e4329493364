/*
 * Drives the analytics facade with scenario lines and compares what reaches the engine's
 * "analytics" journal. Run returns the text the lines printed, so an empty result means that each
 * line ran and each check held. The journal is mostly compared whole, which makes an extra event
 * fail a test as surely as a missing one. Order matters: loading a scene with the facade starts a
 * dependency check, and events count only after the next frame has brought the enable and login.
 * Tests about events therefore go through Boot first, while tests about the start itself load the
 * boot scene by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "ads/RemoteValues.h"
#include "analytics/FbAnalytics.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

using Lines = std::vector<std::string>;

// A run of the scenario language over the analytics fixture scenes: boot.scene.json holds the
// facade ("Analytics"); level.scene.json a level wired to the level detector, a pause button
// and the silent hook targets ("Menu").
class FbAnalyticsTest : public ::testing::Test {
 protected:
  // What the lines printed: failed checks and errors, empty when all held.
  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  // A new run with the facade started and its journal lines forgotten.
  void Boot(std::string_view settings = "") {
    // The settings run after the preferences are cleared and before the scene loads, so the facade
    // and the level see them from the start. The step lets the start-up finish, and clearing the
    // journal last drops "check", "enable" and "login", so a later comparison begins with the
    // first event.
    EXPECT_EQ(Run(fmt::format("restart\nprefs clear\n{}\nload boot.scene.json\nstep\njournal clear\n", settings)), "");
  }

  Lines Journal() { return driver.engine().journal().Lines("analytics"); }
  // Dereferences the instance unchecked: a test may call this once a scene or a first event has
  // created the facade.
  static FbAnalytics& Facade() { return *FbAnalytics::instance; }

  prowler::test::ScriptDriver driver{{.folder = "analytics", .scriptName = "analytics.scenario"}};
};

TEST_F(FbAnalyticsTest, StartUpChecksThenEnablesLogsInAndStartsTheRemoteValuesAtTheNextFrame) {
  ASSERT_EQ(Run("load boot.scene.json\n"), "");
  EXPECT_EQ(Journal(), Lines{"check"});
  // No frame has passed since the load, so the check is journaled but its result has not arrived.
  EXPECT_FALSE(Facade().sdkReady);
  EXPECT_FALSE(RemoteValues::Instance().is_initialized);

  ASSERT_EQ(Run("step\n"), "");
  EXPECT_EQ(Journal(), (Lines{"check", "enable", "login"}));
  EXPECT_TRUE(Facade().sdkReady);
  EXPECT_EQ(Facade().dependencyStatus, platform::AnalyticsStatus::Available);
  EXPECT_TRUE(RemoteValues::Instance().is_initialized);
}

TEST_F(FbAnalyticsTest, UnavailableDependenciesKeepAnalyticsOffForTheRun) {
  // The status has to be set before the load, because the load starts the check. Three steps are
  // more than the single frame a good start needs, so a late enable or login would show up in the
  // journal.
  ASSERT_EQ(Run("analytics status unavailable\n"
                "load boot.scene.json\n"
                "step 3\n"
                "call Analytics Prowler::FbAnalytics.LogEvent Level_1_Started\n"
                "step\n"),
            "");
  EXPECT_EQ(Journal(), Lines{"check"});
  EXPECT_FALSE(Facade().sdkReady);
  EXPECT_FALSE(RemoteValues::Instance().is_initialized);
  // The log is searched for the one line instead of being compared whole, so other log lines do
  // not matter here.
  const Lines& log = driver.engine().log().Lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "error: Could not resolve all analytics dependencies: Unavailable"),
            log.end());
}

// "Early" is dropped, not queued: it does not turn up after the login either, while "Later" is
// sent one frame on and arrives.
TEST_F(FbAnalyticsTest, AnEventSentBeforeTheCheckEndsIsLost) {
  ASSERT_EQ(Run("load boot.scene.json\n"
                "call Analytics Prowler::FbAnalytics.LogEvent Early\n"
                "step\n"
                "call Analytics Prowler::FbAnalytics.LogEvent Later\n"),
            "");
  EXPECT_EQ(Journal(), (Lines{"check", "enable", "login", "event Later"}));
}

TEST_F(FbAnalyticsTest, StoryLevelsReportTheirEventsWithTheLevelNumberAndOnlyStoryLevels) {
  const struct {
    const char* label;
    const char* mode;
    int levelNo;
    // Left unset, the key is not written at all, which is a different case from a stored 0.
    std::optional<int> demo;  // stored "DemoMission"; absent when empty
    const char* action;       // console lines after the level scene loaded
    // The whole journal after the action, including the Started event that loading the level
    // sends.
    Lines events;
    // The preference expected at the end. Completing a level stores 1 even in modes that send no
    // events, whereas a survival failure leaves the key absent.
    std::optional<int> demoAfter;
  } cases[] = {
      {"start after the demo", "StoryMode", 4, 1, "", {"event Level_5_Started"}, 1},
      {"start before the demo", "StoryMode", 4, 0, "", {"event Level_4_Started"}, 0},
      {"start, demo never stored", "StoryMode", 4, std::nullopt, "", {"event Level_4_Started"}, std::nullopt},
      {"completion", "StoryMode", 2, 1, "call Level Prowler::Level.OnLevelComplete",
       {"event Level_3_Started", "event Level_3_Completed"}, 1},
      {"failure", "StoryMode", 2, 1, "call Level Prowler::Level.OnLevelFailed",
       {"event Level_3_Started", "event Level_3_Failed"}, 1},
      {"pause", "StoryMode", 2, 1, "click PauseBtn", {"event Level_3_Started", "event Level_3_Paused"}, 1},
      {"career completion still marks the demo", "CareerMode", 2, 0, "call Level Prowler::Level.OnLevelComplete", {},
       1},
      {"open world", "OpenWorldMode", 2, std::nullopt,
       "click PauseBtn\ncall Level Prowler::Level.OnLevelFailed\ncall Level Prowler::Level.OnLevelComplete", {}, 1},
      {"survival failure", "Survival", 2, std::nullopt, "call Level Prowler::Level.OnLevelFailed", {}, std::nullopt},
  };
  // The number in an event is LEVELNO plus one once the demo is marked done, else LEVELNO itself:
  // 4 with DemoMission 1 gives Level_5, but 4 with 0 or no stored value gives Level_4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Boot clears the preferences ahead of these settings, so no case inherits the DemoMission
    // that the one before it stored.
    Boot(fmt::format("{}set static GameConstants.mode {}\nset static GameConstants.LEVELNO {}",
                     c.demo ? fmt::format("prefs set int DemoMission {}\n", *c.demo) : "", c.mode, c.levelNo));
    ASSERT_EQ(Run(fmt::format("load level.scene.json\n{}\n", c.action)), "");
    EXPECT_EQ(Journal(), c.events);
    // The console writes a missing key as "absent", so one expect line serves both outcomes.
    const std::string demoAfter = c.demoAfter ? std::to_string(*c.demoAfter) : "absent";
    EXPECT_EQ(Run("expect pref DemoMission = " + demoAfter + "\n"), "");
  }
}

// Completion reports before it stores the demo mark. With LEVELNO 0, Started and Completed carry
// 0; the mark is then set, so the Failed sent right after it carries 0 + 1 = 1.
TEST_F(FbAnalyticsTest, TheDemoMissionsCompletionStillCarriesTheDemoNumber) {
  Boot("set static GameConstants.LEVELNO 0");
  ASSERT_EQ(Run("load level.scene.json\n"
                "call Level Prowler::Level.OnLevelComplete\n"
                "call Level Prowler::Level.OnLevelFailed\n"),
            "");
  EXPECT_EQ(Journal(), (Lines{"event Level_0_Started", "event Level_0_Completed", "event Level_1_Failed"}));
}

// Boot is left out on purpose, so no facade exists when the level loads. Its Started event creates
// one, but the check is still pending and the event is dropped; after a step, Completed goes
// through as Level_6.
TEST_F(FbAnalyticsTest, AFacadeIsCreatedOnFirstUseAndTheEventThatCreatedItIsLost) {
  ASSERT_EQ(Run("set static GameConstants.LEVELNO 6\n"
                "load level.scene.json\n"
                "expect exists FbAnalytics = true\n"
                "step\n"
                "call Level Prowler::Level.OnLevelComplete\n"),
            "");
  EXPECT_EQ(Journal(), (Lines{"check", "enable", "login", "event Level_6_Completed"}));
  EXPECT_TRUE(Facade().gameObject().persistent());
}

TEST_F(FbAnalyticsTest, TheFacadeOutlivesSceneLoadsAndALaterCopyStartsNothing) {
  ASSERT_EQ(Run("load boot.scene.json\n"
                "step\n"
                "set static GameConstants.mode CareerMode\n"
                "load level.scene.json\n"
                "load boot.scene.json\n"
                "step 2\n"
                "call Analytics Prowler::FbAnalytics.LogEvent After\n"),
            "");
  EXPECT_EQ(Journal(), (Lines{"check", "enable", "login", "event After"}));
  EXPECT_EQ(driver.engine().FindObjectsOfType<FbAnalytics>().size(), 1u);
}

TEST_F(FbAnalyticsTest, TheButtonAndLevelHookTargetsReportNothing) {
  Boot("set static GameConstants.mode CareerMode");
  ASSERT_EQ(Run("load level.scene.json\n"), "");
  // An unknown method would print an error, so an empty result also shows that each name can still
  // be called from a scene.
  for (const char* method :
       {"Play_BtnClick", "MoreApps_BtnClick", "RateUs_BtnClick", "PrivacyPolicy_BtnClick", "Exit_BtnClick",
        "Back_BtnClick", "PauseResume_BtnClick", "PauseMainMenu_BtnClick", "PauseRestart_BtnClick",
        "LevelCompleteNext_BtnClick", "LevelCompleteMainMenu_BtnClick", "LevelCompleteRestart_BtnClick",
        "LevelFailedMainMenu_BtnClick", "LevelFailedRestart_BtnClick", "ExitYes_BtnClick", "ExitNo_BtnClick",
        "UserConsentYes_BtnClick", "UserConsentNo_BtnClick"})
    EXPECT_EQ(Run(fmt::format("call Menu Prowler::GAListener.{}\n", method)), "") << method;
  EXPECT_EQ(Run("call Menu Prowler::FbLvlsAnalyticsHandler.FireFbEvent Level_1_Started\n"), "");
  EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
}  // namespace Prowler::test
