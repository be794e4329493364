/*
 * Checks coroutines that a component starts and the engine resumes frame by frame. The small
 * routines at the top wait, count, leave trace lines, throw or hold a guard object; the tests
 * start them on a host component, step the engine and then look at counters, trace, handles and
 * logged errors. Starting runs a body at once up to its first wait, and later steps carry it on.
 * Results go out through pointers to variables of the test or fixture, which must outlive the
 * routine.
 */
#include <stdexcept>

#include "EngineTestSupport.h"

namespace platform::test {
namespace {

// Usable as "not resumed" because the first step is already frame 1.
constexpr std::uint64_t kNever = 0;

// Records the frame in which the wait made by `wait` ends.
Routine RecordResume(std::function<Routine()> wait, std::uint64_t* resumedIn) {
  // The callable is a by-value parameter, so it lives in the coroutine's own frame and survives
  // the suspension.
  co_await wait();
  *resumedIn = Time::frameCount();
}

template <class Wait>
Routine Await(Wait wait) {
  // Wraps any awaitable in a Routine, so that waits of different types fit the one function type
  // used in the case table.
  co_await std::move(wait);
}

Routine CountFrames(int* frames) {
  for (;;) {
    // The wait comes before the count, so starting adds nothing and the total equals the number of
    // resumes.
    co_await NextFrame();
    ++*frames;
  }
}

Routine NoteSteps(Trace* trace, std::string label) {
  trace->Add(label, "begins");
  co_await NextFrame();
  trace->Add(label, "ends");
}

Routine Parent(Trace* trace) {
  trace->Add("parent", "begins");
  // The child runs to its own first wait within this expression; the parent goes on only when the
  // child has ended.
  co_await NoteSteps(trace, "child");
  trace->Add("parent", "continues");
  co_await NoteSteps(trace, "second");
  trace->Add("parent", "ends");
}

Routine Throws(int* reached) {
  co_await NextFrame();
  // Counted before the throw, so a test can tell that the routine was resumed, and how often.
  ++*reached;
  throw std::runtime_error("boom");
}

Routine CatchesChild(Trace* trace, int* reached) {
  try {
    co_await Throws(reached);
  } catch (const std::runtime_error& e) {
    trace->Add("parent", e.what());
  }
}

Routine GuardedChild(int* destroyed) {
  DestructionCounter guard(destroyed);
  // The loop has no exit, so the guard is released only when the coroutine itself is destroyed.
  for (;;) co_await NextFrame();
}

Routine Guarded(int* destroyed) {
  DestructionCounter guard(destroyed);
  // With a guard in each of the two nested routines, a complete teardown counts 2.
  co_await GuardedChild(destroyed);
}

class Routines : public EngineTest {
 protected:
  Routines() : object(engine.CreateObject("Host")), host(AddProbe(object, "host")) {}
  GameObject& object;
  Probe& host;
};

struct WaitCase {
  const char* name;
  std::function<Routine()> wait;
  float timeScale;
  std::uint64_t resumesIn;  // frame number; kNever when it must not resume within 20 frames
};

class Awaitables : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Awaitables, ResumeInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  // Set before the first step, so that frame 1 already advances game time at this scale.
  Time::SetTimeScale(c.timeScale);
  engine.Step(0.02);  // frame 1; started between frames 1 and 2, at game time 0.02 * scale
  std::uint64_t resumedIn = kNever;
  host.StartRoutine(RecordResume(c.wait, &resumedIn));
  // Covers frames 2 to 20 and stops early once the wait has ended.
  for (int i = 0; i < 19 && resumedIn == kNever; ++i) engine.Step(0.02);
  EXPECT_EQ(resumedIn, c.resumesIn);
}

// At full speed frame n is at 0.02 * n. A wait of 0.06 begun at 0.02 is due at 0.08, in frame 4;
// 0.1f is slightly more than 0.1 as a double, yet must still end in frame 6. At half speed a frame
// adds 0.01, so 0.03 begun at 0.01 is due at 0.04, again frame 4. At scale 0 game time stands
// still, so game-time and fixed-step waits do not end, while the realtime wait still does.
INSTANTIATE_TEST_SUITE_P(
    Waits, Awaitables,
    ::testing::Values(WaitCase{"NextFrame", [] { return Await(NextFrame()); }, 1.0f, 2},
                      WaitCase{"EndOfFrame", [] { return Await(EndOfFrame()); }, 1.0f, 2},
                      WaitCase{"FixedStep", [] { return Await(FixedStep()); }, 1.0f, 2},
                      WaitCase{"SecondsZero", [] { return Await(WaitSeconds(0.0)); }, 1.0f, 2},
                      WaitCase{"Seconds", [] { return Await(WaitSeconds(0.06)); }, 1.0f, 4},
                      WaitCase{"SecondsInFloat", [] { return Await(WaitSeconds(0.1f)); }, 1.0f, 6},
                      WaitCase{"SecondsAtHalfSpeed", [] { return Await(WaitSeconds(0.03)); }, 0.5f, 4},
                      WaitCase{"SecondsWhilePaused", [] { return Await(WaitSeconds(0.01)); }, 0.0f, kNever},
                      WaitCase{"RealtimeWhilePaused", [] { return Await(WaitRealtime(0.06)); }, 0.0f, 4},
                      WaitCase{"FixedStepWhilePaused", [] { return Await(FixedStep()); }, 0.0f, kNever},
                      WaitCase{"Until", [] { return Await(WaitUntil([] { return Time::frameCount() >= 5; })); }, 1.0f,
                               5},
                      WaitCase{"UntilAlreadyTrue", [] { return Await(WaitUntil([] { return true; })); }, 1.0f, 2},
                      WaitCase{"ChildRoutine", [] { return Await(Await(NextFrame())); }, 1.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, AZeroWaitMadeDuringAFrameResumesInTheNextOneOnly) {
  int frames = 0;
  std::vector<std::uint64_t> resumedIn;
  host.react = [&](std::string_view step) {
    if (step == "Update" && Time::frameCount() == 1)
      host.StartRoutine([](std::vector<std::uint64_t>* out) -> Routine {
        // The pointer is a parameter and not a capture: parameters are copied into the coroutine,
        // whereas captures belong to the lambda object, which is gone by the time of the resume.
        for (int i = 0; i < 3; ++i) {
          co_await WaitSeconds(0.0);
          out->push_back(Time::frameCount());
        }
      }(&resumedIn));
  };
  host.StartRoutine(CountFrames(&frames));
  StepFrames(5);
  // Three zero waits take three frames; none of them ends in the frame that made it.
  EXPECT_EQ(resumedIn, (std::vector<std::uint64_t>{2, 3, 4}));
  EXPECT_EQ(frames, 5);
}

TEST_F(Routines, EndOfFrameWaitMadeDuringUpdateResumesInTheSameFrame) {
  std::uint64_t resumedIn = kNever;
  host.react = [&](std::string_view step) {
    if (step == "Update" && Time::frameCount() == 2)
      host.StartRoutine(RecordResume([] { return Await(EndOfFrame()); }, &resumedIn));
  };
  StepFrames(2);
  EXPECT_EQ(resumedIn, 2u);
}

TEST_F(Routines, StartingRunsTheRoutineAtOnceUpToItsFirstWait) {
  host.StartRoutine(NoteSteps(&trace, "r"));
  EXPECT_EQ(trace.Only({"begins", "ends"}), (Lines{"r.begins"}));
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEndThenContinues) {
  // Drops the lines already traced, so the next comparison sees only what starting the routine
  // adds.
  trace.Take();
  RoutineHandle handle = host.StartRoutine(Parent(&trace));
  EXPECT_EQ(trace.Take(), (Lines{"parent.begins", "child.begins"}));
  engine.Step(0.02);
  // A single step ends the child, continues the parent and runs the second child to its first
  // wait.
  EXPECT_EQ(trace.Only({"begins", "ends", "continues"}), (Lines{"child.ends", "parent.continues", "second.begins"}));
  trace.Take();
  EXPECT_TRUE(handle.running());
  engine.Step(0.02);
  EXPECT_EQ(trace.Only({"begins", "ends", "continues"}), (Lines{"second.ends", "parent.ends"}));
  EXPECT_FALSE(handle.running());
}

TEST_F(Routines, StopRoutineStopsThatOneOnly) {
  int stopped = 0, kept = 0;
  RoutineHandle first = host.StartRoutine(CountFrames(&stopped));
  RoutineHandle second = host.StartRoutine(CountFrames(&kept));
  engine.Step(0.02);
  host.StopRoutine(first);
  StepFrames(2);
  // Resumed once before the stop; the two later steps must not add to it.
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(kept, 3);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  host.StopRoutine(first);  // already stopped: nothing happens
  host.StopAllRoutines();
  engine.Step(0.02);
  EXPECT_EQ(kept, 3);
  EXPECT_FALSE(second.running());
}

TEST_F(Routines, StopRoutineIgnoresAnotherComponentsHandle) {
  Probe& other = AddProbe(object, "other");
  int frames = 0;
  RoutineHandle handle = other.StartRoutine(CountFrames(&frames));
  // The handle belongs to the other component, so this must leave its routine running.
  host.StopRoutine(handle);
  engine.Step(0.02);
  EXPECT_EQ(frames, 1);
}

TEST_F(Routines, StopAllFromInsideTheRoutineEndsItAtItsNextWait) {
  int frames = 0;
  std::vector<std::string> steps;
  // Started first, so it is resumed ahead of the stopping routine and counts frame 1.
  host.StartRoutine(CountFrames(&frames));
  RoutineHandle self = host.StartRoutine([](Probe* host, std::vector<std::string>* steps) -> Routine {
    co_await NextFrame();
    // The caller is itself one of the routines being stopped. It is still executing, so it runs on
    // to its next wait before it ends.
    host->StopAllRoutines();
    steps->push_back("after stop");
    co_await NextFrame();
    steps->push_back("resumed after the stop");
  }(&host, &steps));
  StepFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"after stop"}));
  EXPECT_FALSE(self.running());
  EXPECT_EQ(frames, 1) << "the frame counter resumed before the stop, then stopped";
}

TEST_F(Routines, StopWhenTheObjectIsHiddenOrDestroyed) {
  for (bool destroy : {false, true}) {
    GameObject& o = engine.CreateObject("Owner");
    Probe& p = AddProbe(o, "owner");
    int destroyed = 0;
    RoutineHandle handle = p.StartRoutine(Guarded(&destroyed));
    engine.Step(0.02);
    ASSERT_EQ(destroyed, 0);
    // Hiding must stop the routine at once, while destruction is checked after one more step.
    if (destroy) {
      engine.Destroy(o);
      engine.Step(0.02);
    } else {
      o.SetActive(false);
    }
    EXPECT_EQ(destroyed, 2) << (destroy ? "destroyed" : "hidden");
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(Routines, StoppingDestroysTheLocalsOfEveryNestedRoutine) {
  int destroyed = 0;
  RoutineHandle handle = host.StartRoutine(Guarded(&destroyed));
  StepFrames(2);
  EXPECT_EQ(destroyed, 0);
  host.StopRoutine(handle);
  // Both guards are released within the call, without another step.
  EXPECT_EQ(destroyed, 2);
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  int reached = 0, frames = 0;
  RoutineHandle failing = host.StartRoutine(Throws(&reached));
  host.StartRoutine(CountFrames(&frames));
  StepFrames(3);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(Errors(), (Lines{"error: routine failed: boom"}));
  EXPECT_FALSE(failing.running());
  EXPECT_EQ(frames, 3);
  // The host's own updates went on in all three frames despite the failure.
  EXPECT_EQ(trace.Only({"Update"}).size(), 3u);
}

TEST_F(Routines, AnExceptionBeforeTheFirstWaitIsLogged) {
  RoutineHandle handle = host.StartRoutine([]() -> Routine {
    throw std::runtime_error("at once");
    // Not reached, but its presence makes the lambda a coroutine. Without it the exception would
    // leave the plain call before StartRoutine was entered.
    co_return;
  }());
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(Errors(), (Lines{"error: routine failed: at once"}));
}

TEST_F(Routines, AParentCanCatchItsChildsException) {
  int reached = 0;
  host.StartRoutine(CatchesChild(&trace, &reached));
  trace.Take();
  StepFrames(2);
  EXPECT_EQ(trace.Only({"boom"}), (Lines{"parent.boom"}));
  // An exception caught by the parent counts as handled and is not logged.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Routines, AChildsUncaughtExceptionEndsTheParentAndIsLoggedOnce) {
  int reached = 0;
  RoutineHandle handle = host.StartRoutine([](Trace* trace, int* reached) -> Routine {
    co_await Throws(reached);
    trace->Add("parent", "continued");
  }(&trace, &reached));
  StepFrames(3);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(trace.Only({"continued"}).empty());
  // The exception passes through two routines but leaves one line in the log.
  EXPECT_EQ(Errors(), (Lines{"error: routine failed: boom"}));
}

TEST_F(Routines, StartingOnAHiddenObjectIsLoggedAndGivesAnEmptyHandle) {
  object.SetActive(false);
  int destroyed = 0;
  RoutineHandle handle = host.StartRoutine(Guarded(&destroyed));
  EXPECT_FALSE(handle);
  EXPECT_EQ(destroyed, 0) << "the routine never began";
  EXPECT_EQ(Errors(), (Lines{"error: routine not started: \"Host\" is not shown"}));
  // Showing the object again must not start the refused routine belatedly.
  object.SetActive(true);
  StepFrames(2);
  EXPECT_EQ(destroyed, 0);
}

TEST_F(Routines, ARoutineMayStartAnotherWhileResumed) {
  host.StartRoutine([](Probe* host, Trace* trace) -> Routine {
    co_await NextFrame();
    // Runs to its first wait during frame 1, so its end falls in frame 2.
    host->StartRoutine(NoteSteps(trace, "started"));
  }(&host, &trace));
  StepFrames(2);
  EXPECT_EQ(trace.Only({"begins", "ends"}), (Lines{"started.begins", "started.ends"}));
}

}  // namespace
}  // namespace platform::test
