/*
 * Drives the open-world scene with scenario script lines and direct calls on its runner, then
 * checks the score label, the objective panel and the time scale. The fixture loads the scene and
 * steps it before each test, so a test starts from a registered runner and a score of 0. Run
 * returns the text of failed checks, which makes comparing it with an empty string the assertion.
 * Enemies feed the score through the runner's static registration, and objectives go from
 * CompleteTask to the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "ai/EnemyAI.h"
#include "mission/GameManager.h"
#include "mission/OpenWorldGamePlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/ui/Label.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

class OpenWorldTest : public ::testing::Test {
 protected:
  // A fatal assertion cannot be used in a constructor, so a failed load is recorded here and the
  // test body still runs.
  OpenWorldTest() { EXPECT_EQ(Run("load openworld.scene.json\nstep\n"), ""); }

  std::string Run(std::string_view text) { return driver.Run(text); }
  // A killing hit; the enemy reports its points once its body is removed (3.2 s later).
  void Kill(std::string_view enemy) { Object("Enemies/" + std::string(enemy)).GetComponent<EnemyAI>()->Destroy(1000); }
  [[nodiscard]] std::string Score() { return Object("Canvas/ScoreBG/Score").GetComponent<platform::Label>()->text; }

  platform::Engine& engine() { return driver.engine(); }
  // The path must exist in the scene: the result of the search is dereferenced without a check.
  // The same holds for runner() once the runner is destroyed.
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  OpenWorldGamePlay& runner() { return *Object("Runner").GetComponent<OpenWorldGamePlay>(); }

  prowler::test::ScriptDriver driver{{.folder = "mission", .scriptName = "openworld.scenario"}};
};

TEST_F(OpenWorldTest, TheRunnerRegistersAndShowsItsScoreInsteadOfTheTimer) {
  EXPECT_EQ(GameManager::_OpenGamePlay.Get(), &runner());
  EXPECT_EQ(runner().CurrentIndex, 0);
  EXPECT_EQ(Run("expect shown Canvas/TimerTxt = false\n"
                "expect shown Canvas/ScoreBG = true\n"
                "expect text Canvas/ScoreBG/Score = 0\n"
                "expect shown Canvas/ObjectivePanel = false\n"),
            "");
  ASSERT_EQ(runner().MissionStatement.size(), 5u);
  EXPECT_EQ(runner().MissionStatement[2], "Kill all the invaders to resuce your city");
}

TEST_F(OpenWorldTest, TheScoreCountsEveryKilledEnemyWhenItsBodyGoes) {
  Kill("Drone");
  EXPECT_EQ(Run("run 3\n"), "");
  EXPECT_EQ(Score(), "0");
  // 3.3 s have now passed since the hit, beyond the 3.2 s the body stays.
  EXPECT_EQ(Run("run 0.3\nexpect exists Enemies/Drone = false\n"), "");
  EXPECT_EQ(Score(), "50");
  Kill("Walker");
  // Counted twice, the Walker's 75 points would give 50 + 150 = 200 instead of 125.
  Kill("Walker");  // a second hit on the dying enemy counts nothing
  EXPECT_EQ(Run("run 3.3\n"), "");
  EXPECT_EQ(Score(), "125");
  // The label follows the score at once, and every frame when the score is set from outside.
  runner().UpdateEnemyKilled(75);
  EXPECT_EQ(Score(), "200");
  runner().CurrentPoint = 1000;
  EXPECT_EQ(Run("step\nexpect text Canvas/ScoreBG/Score = 1000\n"), "");
}

TEST_F(OpenWorldTest, WithoutARunnerKilledEnemiesReportToNoScore) {
  EXPECT_EQ(Run("hide Runner\nstep\n"), "");
  engine().Destroy(Object("Runner"));
  // Destruction waits for the end of the frame, so the registration reads empty only after this
  // step.
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_FALSE(GameManager::_OpenGamePlay);
  Kill("Tank");
  EXPECT_EQ(Run("run 3.5\nexpect exists Enemies/Tank = false\n"), "");
  EXPECT_EQ(Score(), "0");
}

TEST_F(OpenWorldTest, ANewObjectiveIsAnnouncedReleasesHeldButtonsAndClosesItself) {
  auto& shoot = *Object("Canvas/Controls/Shoot").GetComponent<platform::OnScreenButton>();
  auto& sprint = *Object("Canvas/Controls/Sprint").GetComponent<platform::OnScreenButton>();
  shoot.Press();
  sprint.Press();
  // With an empty journal, the advert entry checked below must come from CompleteTask.
  EXPECT_EQ(Run("journal clear\n"), "");
  runner().CompleteTask();
  EXPECT_FALSE(shoot.isHeld);
  EXPECT_FALSE(sprint.isHeld);
  EXPECT_EQ(runner().CurrentIndex, 1);
  const std::string text = Object("Canvas/ObjectivePanel/Text").GetComponent<platform::Label>()->text;
  const auto& texts = runner().MissionStatement;
  // The objective is drawn from the list, so the test can ask only for membership, not for a
  // certain text.
  EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  // Shown at 2.9 s and hidden at 3.1 s, which places the closing at about 3 s.
  EXPECT_EQ(Run("expect journal ads contains \"show interstitial OnSuccess\"\n"
                "expect shown Canvas/ObjectivePanel = true\n"
                "expect static GameConstants.isGameOver = false\n"
                "run 2.9\n"
                "expect shown Canvas/ObjectivePanel = true\n"
                "run 0.2\n"
                "expect shown Canvas/ObjectivePanel = false\n"),
            "");
  runner().EnableTask();
  EXPECT_EQ(runner().CurrentIndex, 2);
}

TEST_F(OpenWorldTest, ObjectivesAreDrawnFromAllFive) {
  // Set equality also fails on a text outside the list. With uniform draws, 40 rounds would miss
  // one of five texts in fewer than 1 of 1000 runs.
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    runner().CompleteTask();
    seen.insert(Object("Canvas/ObjectivePanel/Text").GetComponent<platform::Label>()->text);
  }
  EXPECT_EQ(seen, std::set<std::string>(runner().MissionStatement.begin(), runner().MissionStatement.end()));
}

TEST_F(OpenWorldTest, ClosingThePanelEndsTheSlowMotion) {
  EXPECT_EQ(Run("click Canvas/ObjectivePanel/DoneBtn\n"), "");  // hidden: no effect
  platform::Time::SetTimeScale(0.1f);
  runner().CompleteTask();
  // At scale 0.1, 29 real seconds are 2.9 game seconds, just short of the panel's own closing, so
  // it is the click that hides it and restores the scale.
  EXPECT_EQ(Run("run 29\nexpect shown Canvas/ObjectivePanel = true\nexpect timescale = 0.1\n"
                "click Canvas/ObjectivePanel/DoneBtn\n"
                "expect shown Canvas/ObjectivePanel = false\nexpect timescale = 1\n"),
            "");
}

}  // namespace
}  // namespace Prowler::test
