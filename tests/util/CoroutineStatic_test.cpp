/*
 * Checks the helpers that run an action after a wait, after a condition, or at the end of a list
 * of steps. The actions note their names in a shared list, and the tests step the engine in fixed
 * frames and compare that list at chosen moments. Changing the time scale separates game time from
 * real time. The later tests cover how a routine is cut short, and the one handler object behind
 * the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "util/CoroutineStatic.h"
#include "util/UtilTypes.h"

namespace Kestrel::test {
namespace {

constexpr double kFrame = 0.1;  // s

// An engine with the utility types registered and one shown object whose component runs the
// routines.
class CoroutineStaticTest : public ::testing::Test {
 protected:
  CoroutineStaticTest() {
    Prowler::RegisterUtilTypes(engine.registry());
    // The handler instance is kept by its class, not by the engine, so it is dropped here before a
    // test with a new engine uses it.
    CoroutineHandler::ResetInstance();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // The name is copied into the action, which may run many frames after the caller's string is
  // gone.
  CoroutineSequence::Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  // The order of these members matters: the holder is created by the engine and the component is
  // added to the holder.
  platform::Engine engine;
  platform::GameObject& holder = engine.CreateObject("Holder");
  platform::Component& obj = holder.AddComponent<platform::Component>();
  std::vector<std::string> notes;
};

TEST_F(CoroutineStaticTest, AWaitRunsOnItsOwnClock) {
  // Eleven frames make 1.1 s, enough for a wait of 1 s at full speed. At half speed they amount to
  // only 0.55 s of game time, and paused to none, so those two finish in the twelve frames run at
  // normal speed.
  const struct {
    const char* label;
    bool realTime;
    float timeScale;
    bool ranAfterTheWait;
  } cases[] = {
      {"game time, running", false, 1.0f, true},
      {"real time, running", true, 1.0f, true},
      {"real time, paused", true, 0.0f, true},
      {"game time, paused", false, 0.0f, false},
      {"game time, slowed to half", false, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    notes.clear();
    engine.time().timeScale = c.timeScale;
    CoroutineStatic::AfterWait(obj, Note("done"), 1.0f, c.realTime);
    // Checking after 9 and 11 frames keeps clear of the tenth, where summed steps of 0.1 may fall
    // just short of 1 s or just past it.
    Frames(9);
    EXPECT_TRUE(notes.empty()) << "before the wait is over";
    Frames(2);
    EXPECT_EQ(!notes.empty(), c.ranAfterTheWait);
    engine.time().timeScale = 1.0f;
    Frames(12);
    EXPECT_EQ(notes, std::vector<std::string>{"done"}) << "once the game runs again";
  }
}

TEST_F(CoroutineStaticTest, AStepListRunsInOrderEachStepOnItsOwnClock) {
  bool open = false;
  // The null entry between the steps is passed over without ending the list. Each remaining step
  // notes its name once it is done, so the notes give the order.
  CoroutineStatic::AfterWait(obj, /*realTime=*/false,
                             {std::make_shared<CoroutineDelay>(Note("game delay"), 0.5f, false), nullptr,
                              std::make_shared<CoroutineCondition>(Note("condition"), [&open] { return open; }),
                              std::make_shared<CoroutineDelay>(Note("real delay"), 0.5f, true)});
  // Four frames are 0.4 s, short of the 0.5 s delay; two more pass it.
  Frames(4);
  EXPECT_TRUE(notes.empty());
  Frames(2);
  EXPECT_EQ(notes, std::vector<std::string>{"game delay"});
  Frames(5);
  EXPECT_EQ(notes, std::vector<std::string>{"game delay"}) << "the condition does not hold yet";

  open = true;
  // The game is paused before the condition is next tested, which shows that conditions are tested
  // even then. Six more frames give the last step 0.6 s of real time for its 0.5 s wait.
  engine.time().timeScale = 0.0f;
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"game delay", "condition"}));
  Frames(6);
  EXPECT_EQ(notes, (std::vector<std::string>{"game delay", "condition", "real delay"}))
      << "the last step waits in real time although the list was started for game time";
}

TEST_F(CoroutineStaticTest, AConditionIsTestedOncePerFrameFromTheNextFrameUntilItHolds) {
  int tests = 0;
  // The condition counts its own calls and holds at the third. The count is still 0 right after
  // the start, so the call itself tests nothing.
  CoroutineStatic::AfterWait(obj, Note("done"), [&tests] { return ++tests >= 3; });
  EXPECT_EQ(tests, 0);
  Frames(2);
  EXPECT_EQ(tests, 2);
  EXPECT_TRUE(notes.empty());
  Frames(1);
  EXPECT_EQ(notes, std::vector<std::string>{"done"});
  Frames(3);
  EXPECT_EQ(tests, 3) << "not tested once it held";
}

TEST_F(CoroutineStaticTest, ARoutineEndsWithItsObjectOrItsHandle) {
  // The ways to end are plain function pointers, so their lambdas can capture nothing and reach
  // the engine through its instance.
  const struct {
    const char* label;
    void (*end)(platform::Component& obj, const platform::RoutineHandle& handle);
  } cases[] = {
      {"object hidden",
       [](platform::Component& o, const platform::RoutineHandle&) { o.gameObject().SetActive(false); }},
      {"object destroyed",
       [](platform::Component& o, const platform::RoutineHandle&) {
         platform::Engine::Instance().Destroy(o.gameObject());
       }},
      {"stopped by its handle",
       [](platform::Component& o, const platform::RoutineHandle& h) { o.StopRoutine(h); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    notes.clear();
    platform::GameObject& runner = engine.CreateObject("Runner");
    platform::Component& component = runner.AddComponent<platform::Component>();
    // One case destroys the runner, after which the plain reference must not be used; this one can
    // be tested first.
    const platform::Ref<platform::GameObject> runnerRef(runner);
    const platform::RoutineHandle handle = CoroutineStatic::AfterWait(component, Note("done"), 1.0f, false);
    EXPECT_TRUE(handle.running());
    Frames(5);
    // Half of the 1 s wait has passed here. The twenty frames that follow would be ample for the
    // rest, so an empty list means the routine really ended.
    c.end(component, handle);
    Frames(10);
    // Showing the object again must not revive a routine that hiding it has ended.
    if (runnerRef) runnerRef->SetActive(true);
    Frames(10);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(handle.running());
    if (runnerRef) engine.Destroy(*runnerRef);
    Frames(1);
  }
}

TEST_F(CoroutineStaticTest, NothingStartsOnAHiddenObject) {
  holder.SetActive(false);
  // Even a wait of zero in real time is refused on a hidden object, and showing the object later
  // does not make up for it.
  const platform::RoutineHandle handle = CoroutineStatic::AfterWait(obj, Note("done"), 0.0f, true);
  EXPECT_FALSE(handle.running());
  holder.SetActive(true);
  Frames(3);
  EXPECT_TRUE(notes.empty());
}

TEST_F(CoroutineStaticTest, OneRunnerServesTheWholeRun) {
  // One call waits for time and the other for a condition, yet both share a single handler, which
  // is marked persistent.
  CoroutineStatic::AfterWait(obj, Note("a"), 0.1f, false);
  CoroutineStatic::AfterWait(obj, Note("b"), [] { return true; });
  const std::vector<CoroutineHandler*> runners = engine.FindObjectsOfType<CoroutineHandler>();
  ASSERT_EQ(runners.size(), 1u);
  EXPECT_EQ(runners.front()->gameObject().name(), "CoroutineHandler");
  EXPECT_TRUE(runners.front()->gameObject().persistent());
}

}  // namespace
}  // namespace Kestrel::test
