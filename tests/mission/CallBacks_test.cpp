/*
 * Checks that a reported kind of event reaches the right hook, first on a bare CallBacks with
 * counting listeners, then through a loaded scene. There a script calls Suspect.Report, which
 * passes the kind to SendCallBack; hooks wired in the scene data carry it to the Level, whose
 * fields and journal entries the script then expects.
 */
#include <array>
#include <string>

#include "MissionTest.h"
#include "mission/CallBacks.h"
#include "platform/core/Engine.h"

namespace Prowler::test {
namespace {

// Which of the four hooks one SendCallBack raised.
struct Raised {
  int levelComplete = 0;
  int levelFailed = 0;
  int killCount = 0;
  int objectiveComplete = 0;
  // Comparing all four counts at once makes a wrong hook, an extra one or a repeated call fail the
  // case.
  bool operator==(const Raised&) const = default;
};

TEST(CallBacksTest, EachKindRaisesItsOwnHookAndNoneOrTaskCompleteRaiseNothing) {
  const std::array<std::pair<CallBackType, Raised>, 6> cases = {{
      {CallBackType::None, {}},
      {CallBackType::LevelComplete, {1, 0, 0, 0}},
      {CallBackType::LevelFailed, {0, 1, 0, 0}},
      {CallBackType::Inc_KillCount, {0, 0, 1, 0}},
      {CallBackType::ObjectiveComplete, {0, 0, 0, 1}},
      {CallBackType::TaskComplete, {}},
  }};
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    CallBacks callBacks;
    Raised raised;
    callBacks.OnLevelComplete.AddListener([&] { ++raised.levelComplete; });
    callBacks.OnLevelFailed.AddListener([&] { ++raised.levelFailed; });
    callBacks.OnKillCount.AddListener([&] { ++raised.killCount; });
    callBacks.OnObjectiveComplete.AddListener([&] { ++raised.objectiveComplete; });
    callBacks.SendCallBack(type);
    EXPECT_EQ(raised, expected);
  }
}

// An AI that reports through its CallBacks, the way the human AI does.
class Suspect : public platform::Component {
 public:
  // The script, and the scene data that wires the hooks, reach the type through these strings, so
  // they must stay in step.
  static void Register(platform::Registry& r) {
    r.Component<Suspect>("MissionTest::Suspect")
        .Field("callBacks", &Suspect::callBacks)
        .Method("Report", &Suspect::Report);
  }
  CallBacks callBacks;
  void Report(CallBackType type) { callBacks.SendCallBack(type); }
};

class CallBacksSceneTest : public MissionTest {
 protected:
  // MissionTest is handed the registration because the scene can build a Suspect only once its
  // type is known.
  CallBacksSceneTest() : MissionTest([](platform::Registry& r) { Suspect::Register(r); }) {}
};

// The hooks come from scene data inside the record and reach the level's entries.
TEST_F(CallBacksSceneTest, SceneWiredHooksReportToTheLevel) {
  // The order of the reports matters: the first ObjectiveComplete moves currentTask to 1, the
  // second sets the Level's ObjectiveComplete. LevelComplete comes between them and brings no
  // vibrate entry; that appears after the last report. Run returns an empty string when no
  // expectation failed.
  EXPECT_EQ(Run("load callbacks.scene.json\n"
                "step\n"
                "expect active Tasks/First = true\n"
                "call Suspect MissionTest::Suspect.Report ObjectiveComplete\n"
                "expect field Level Prowler::Level.currentTask = 1\n"
                "expect active Tasks/Second = true\n"
                "call Suspect MissionTest::Suspect.Report Inc_KillCount\n"
                "expect field Level Prowler::Level.currentKills = 0\n"
                "call Suspect MissionTest::Suspect.Report TaskComplete\n"
                "expect field Level Prowler::Level.arrests = 1\n"
                "call Suspect MissionTest::Suspect.Report LevelComplete\n"
                "expect journal device lacks vibrate\n"
                "call Suspect MissionTest::Suspect.Report ObjectiveComplete\n"
                "expect field Level Prowler::Level.ObjectiveComplete = true\n"
                "expect journal device contains vibrate\n"),
            "");
}

}  // namespace
}  // namespace Prowler::test
