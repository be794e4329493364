#include "mission/LevelReward.h"

#include "MissionTest.h"
#include "mission/RewardValues.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "state/SharedEnums.h"

namespace Prowler::test {
namespace {

// The completion panel of the mission fixture, filled directly as a level would fill it.
class LevelRewardTest : public MissionTest {
 protected:
  LevelRewardTest() {
    EXPECT_EQ(Run("prefs set int DemoMission 1\nload mission.scene.json\nstep 2\n"), "");
    values.LevelAttemptReward = 100;
    values.KillReward = 50;
    values.ObjectiveReward = 200;
    values.RemainingTimeReward = 10;
    values.LevelCompleteReward = 500;
    values.CivilianDeathPenalty = 300;
  }

  LevelReward& panel() { return *engine().FindPath("Canvas/RewardDLG/Panel")->GetComponent<LevelReward>(); }

  RewardValues values;
};

// Filling the panel again replaces its lines: the total counts each line once, and showing it
// pays that total once.
TEST_F(LevelRewardTest, APanelFilledAgainCountsEachLineOnce) {
  const struct {
    const char* name;
    bool failFirst;
  } cases[] = {{"completion twice", false}, {"failure, then completion", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.failFirst) panel().SetFailRewardVal(values, 1, 0, 0, FailReason::CivilianDeath);
    else panel().SetCompleteRewardVal(values, 3, 25, 2);
    panel().SetCompleteRewardVal(values, 3, 25, 2);
    EXPECT_EQ(Run("expect text Canvas/RewardDLG/Panel/Kill = 150\n"
                  "expect text Canvas/RewardDLG/Panel/Total = 1400\n"),
              "");
  }
  EXPECT_EQ(Run("prefs del gamecash\nshow Canvas/RewardDLG\nrun 1\nexpect pref gamecash = 1400\n"), "");
}

}  // namespace
}  // namespace Prowler::test
