#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "mission/GameManager.h"
#include "mission/OpenWorldGamePlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/ui/Label.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

// An enemy as the open-world runner sees it: destroyed, it reports its point reward to the
// registered runner (if any) and leaves the scene.
class EnemyStandIn : public platform::Component {
 public:
  int points = 0;

  void Destroyed() {
    if (auto* runner = dynamic_cast<OpenWorldGamePlay*>(GameManager::_OpenGamePlay.Get()))
      runner->UpdateEnemyKilled(points);
    platform::Engine::Instance().Destroy(gameObject());
  }
};

void RegisterStandIns(platform::Registry& r) {
  r.Component<EnemyStandIn>("OpenWorldTest::Enemy")
      .Field("points", &EnemyStandIn::points)
      .Method("Destroyed", &EnemyStandIn::Destroyed);
}

class OpenWorldTest : public ::testing::Test {
 protected:
  OpenWorldTest() { EXPECT_EQ(Run("load openworld.scene.json\nstep\n"), ""); }

  std::string Run(std::string_view text) { return driver.Run(text); }
  void Destroy(std::string_view enemy) { Object("Enemies/" + std::string(enemy)).GetComponent<EnemyStandIn>()->Destroyed(); }
  [[nodiscard]] std::string Score() { return Object("Canvas/ScoreBG/Score").GetComponent<platform::Label>()->text; }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  OpenWorldGamePlay& runner() { return *Object("Runner").GetComponent<OpenWorldGamePlay>(); }

  prowler::test::ScriptDriver driver{{.folder = "mission", .scriptName = "openworld.scenario", .extraTypes = RegisterStandIns}};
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

TEST_F(OpenWorldTest, TheScoreCountsEveryDestroyedEnemyAtOnce) {
  Destroy("Drone");
  EXPECT_EQ(Score(), "50");
  Destroy("Walker");
  EXPECT_EQ(Score(), "125");
  EXPECT_EQ(Run("step\nexpect exists Enemies/Drone = false\nexpect text Canvas/ScoreBG/Score = 125\n"), "");
  // A score set from outside shows on the next frame.
  runner().CurrentPoint = 1000;
  EXPECT_EQ(Run("step\nexpect text Canvas/ScoreBG/Score = 1000\n"), "");
  Destroy("Tank");
  EXPECT_EQ(Score(), "1025");
}

TEST_F(OpenWorldTest, WithoutARunnerDestroyedEnemiesReportToNoScore) {
  EXPECT_EQ(Run("hide Runner\nstep\n"), "");
  engine().Destroy(Object("Runner"));
  EXPECT_EQ(Run("step\n"), "");
  EXPECT_FALSE(GameManager::_OpenGamePlay);
  Destroy("Drone");
  EXPECT_EQ(Score(), "0");
}

TEST_F(OpenWorldTest, ANewObjectiveIsAnnouncedReleasesHeldButtonsAndClosesItself) {
  auto& shoot = *Object("Canvas/Controls/Shoot").GetComponent<platform::OnScreenButton>();
  auto& sprint = *Object("Canvas/Controls/Sprint").GetComponent<platform::OnScreenButton>();
  shoot.Press();
  sprint.Press();
  EXPECT_EQ(Run("journal clear\n"), "");
  runner().CompleteTask();
  EXPECT_FALSE(shoot.isHeld);
  EXPECT_FALSE(sprint.isHeld);
  EXPECT_EQ(runner().CurrentIndex, 1);
  const std::string text = Object("Canvas/ObjectivePanel/Text").GetComponent<platform::Label>()->text;
  const auto& texts = runner().MissionStatement;
  EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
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
  EXPECT_EQ(Run("run 29\nexpect shown Canvas/ObjectivePanel = true\nexpect timescale = 0.1\n"
                "click Canvas/ObjectivePanel/DoneBtn\n"
                "expect shown Canvas/ObjectivePanel = false\nexpect timescale = 1\n"),
            "");
}

}  // namespace
}  // namespace Prowler::test
