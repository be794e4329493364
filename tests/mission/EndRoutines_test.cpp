#include <string>

#include "MissionTest.h"
#include "ads/RemoteValues.h"
#include "platform/core/Engine.h"

namespace Prowler::test {
namespace {

using EndRoutinesTest = MissionTest;

struct SlowEnd {
  const char* name;
  const char* end;     // the level entry that ends the level
  const char* dialog;  // what the end routine shows
  double wait;         // the manager's delay, seconds of game time
};

// The delays before the end dialogs are game time: at a time scale of 0.1 (a cut scene) they last
// ten times longer in real time.
TEST_F(EndRoutinesTest, EndDialogsWaitInGameTimeAtAReducedTimeScale) {
  const SlowEnd cases[] = {
      {"completion", "OnLevelComplete", "Canvas/CompleteBanner", 3.0},
      {"failure", "OnTaskFailed", "Canvas/FailDLG", 2.0},
  };
  for (const SlowEnd& c : cases) {
    SCOPED_TRACE(c.name);
    driver.session().Restart();
    ASSERT_EQ(Run("prefs set int DemoMission 1\n"
                  "prefs set int MaxStory 2\n"
                  "set static GameConstants.LEVELNO 2\n"
                  "load mission.scene.json\n"
                  "step 2\n"),
              "");
    platform::Time::SetTimeScale(0.1f);
    ASSERT_EQ(Run(std::string("call Levels/Capture Prowler::Level.") + c.end + "\n"), "");
    driver.session().RunFor(c.wait / 0.1 - 0.1);
    EXPECT_EQ(Run(std::string("expect shown ") + c.dialog + " = false\n"), "");
    driver.session().RunFor(0.2);
    EXPECT_EQ(Run(std::string("expect shown ") + c.dialog + " = true\n"
                  "expect muted Sounds/Street = true\n"),
              "");
  }
}

// Pausing restarts the delay between gameplay adverts: the mark moves to the moment of the pause.
TEST_F(EndRoutinesTest, PauseRestartsTheAdvertDelayClock) {
  ASSERT_EQ(Run("prefs set int DemoMission 1\nload mission.scene.json\nstep 2\n"), "");
  EXPECT_EQ(RemoteValues::Time1ForAds, platform::DateTime{});
  driver.session().RunFor(10.0);
  ASSERT_EQ(Run("call GameManager Prowler::GameManager.Pause\n"), "");
  const platform::DateTime firstPause = engine().clock().NowUtc();
  EXPECT_EQ(RemoteValues::Time1ForAds, firstPause);
  ASSERT_EQ(Run("call GameManager Prowler::GameManager.Resume\nrun 30\ncall GameManager Prowler::GameManager.Pause\n"),
            "");
  EXPECT_NEAR(platform::DateTime::SecondsBetween(firstPause, RemoteValues::Time1ForAds), 30.0, 0.05);
}

}  // namespace
}  // namespace Prowler::test
