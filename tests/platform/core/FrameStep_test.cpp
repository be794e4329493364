/*
 * Drives the engine one `Step` at a time and checks what a frame does: the order of its phases,
 * how many physics steps it takes, and how the `Time` values move. Order is read from the shared
 * trace, to which components, an engine system, routines and a scheduled call all report. Physics
 * counts come from a probe that counts its `FixedUpdate` steps. Game time collects across frames
 * and is spent in steps of 0.02 s, so a frame may hold no step, one or several, up to a cap of
 * 250.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "EngineTestSupport.h"

namespace platform::test {
namespace {

// Marks where engine systems run between the component steps. It holds a reference to the trace,
// which outlives it because the fixture declares the trace before the engine.
class SystemProbe : public EngineSystem {
 public:
  explicit SystemProbe(Trace& trace) : trace_(trace) {}
  void PhysicsStep(float) override { trace_.Add("system", "PhysicsStep"); }
  void AfterUpdate(float) override { trace_.Add("system", "AfterUpdate"); }
  void TweenStep(float, float) override { trace_.Add("system", "TweenStep"); }

 private:
  Trace& trace_;
};

// Takes the wait and the label by value so they are copied into the coroutine frame; references
// could dangle once the routine is suspended.
template <class Wait>
Routine NoteAfter(Wait wait, Trace* trace, std::string label) {
  co_await wait;
  trace->Add("routine", label);
}

// Waits for the next frame first: started from `LateUpdate`, a lone `EndOfFrame` wait would
// already be met in the same frame, as that phase comes after `LateUpdate`.
Routine NoteAtEndOfNextFrame(Trace* trace) {
  co_await NextFrame();
  co_await EndOfFrame();
  trace->Add("routine", "EndOfFrame");
}

using FrameStep = EngineTest;

TEST_F(FrameStep, RunsItsPhasesInOrder) {
  auto provider = std::make_unique<CodeSceneProvider>();
  // The probe is added while its object is still detached, so it wakes only when the scene is
  // loaded at the start of frame 2.
  provider->Add("Next", [&] {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::make_unique<GameObject>("SceneObject"));
    AddProbe(*roots.back(), "scene");
    return roots;
  });
  engine.SetSceneProvider(std::move(provider));
  engine.AddSystem(std::make_unique<SystemProbe>(trace));

  GameObject& doomed = engine.CreateObject("Doomed");
  AddTeardownProbe(doomed, "doomed");
  // Both objects must survive the load of "Next": the driver has to report its steps in frame 2,
  // and the doomed object has to be torn down by `Destroy` and not by the scene change.
  engine.DontDestroyOnLoad(doomed);
  GameObject& driver = engine.CreateObject("Driver");
  engine.DontDestroyOnLoad(driver);
  AddProbe(driver, "x", [&](std::string_view step) {
    // Everything is set up in the last component step of frame 1, so that frame 2 shows each piece
    // of work in its own phase. The frame check keeps it from being set up again.
    if (step == "LateUpdate" && Time::frameCount() == 1) {
      auto& self = *driver.GetComponent<Probe>();
      engine.LoadScene("Next");
      self.StartRoutine(NoteAfter(FixedStep(), &trace, "FixedStep"));
      self.StartRoutine(NoteAfter(NextFrame(), &trace, "NextFrame"));
      self.StartRoutine(NoteAtEndOfNextFrame(&trace));
      self.Invoke([&] { trace.Add("invoke", "call"); }, 0.0f);
    }
    // Requested in the middle of the frame, yet the teardown lines come last: destruction waits
    // for the end of the frame.
    if (step == "Update" && Time::frameCount() == 2) engine.Destroy(doomed);
  });
  engine.Step(0.02);
  // Drops the lines of frame 1, which only prepares the one under test.
  trace.Take();
  engine.Step(0.02);
  EXPECT_EQ(trace.Take(), (Lines{
                              "scene.Awake", "scene.OnEnable",                                                  // 1
                              "scene.Start",                                                                    // 2
                              "x.FixedUpdate", "scene.FixedUpdate", "routine.FixedStep", "system.PhysicsStep",  // 4
                              "x.Update", "scene.Update", "system.AfterUpdate",                                 // 5
                              "routine.NextFrame", "invoke.call",                                               // 6
                              "system.TweenStep",                                                               // 7
                              "x.LateUpdate", "scene.LateUpdate",                                               // 8
                              "routine.EndOfFrame",                                                             // 9
                              "doomed.OnDisable", "doomed.OnDestroy",                                           // 10
                          }));
}

struct PhysicsCase {
  const char* name;
  double frameSeconds;
  float timeScale;
  std::vector<int> stepsPerFrame;
};

class PhysicsSteps : public FrameStep, public ::testing::WithParamInterface<PhysicsCase> {};

TEST_P(PhysicsSteps, FollowAccumulatedGameTime) {
  const PhysicsCase& c = GetParam();
  int fixedUpdates = 0;
  float deltaInFixedUpdate = 0.0f;
  AddProbe(engine.CreateObject("A"), "a", [&](std::string_view step) {
    if (step != "FixedUpdate") return;
    ++fixedUpdates;
    deltaInFixedUpdate = Time::deltaTime();
  });
  Time::SetTimeScale(c.timeScale);
  std::vector<int> counts;
  for (std::size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
    // Reset before every step, so after the loop it holds the count of the last frame alone.
    fixedUpdates = 0;
    engine.Step(c.frameSeconds);
    counts.push_back(fixedUpdates);
  }
  EXPECT_EQ(counts, c.stepsPerFrame);
  // With no physics step in the last frame, as when paused, there may be no delta to compare.
  if (fixedUpdates > 0) {
    EXPECT_FLOAT_EQ(deltaInFixedUpdate, 0.02f);
  }
  // Inside `FixedUpdate` the delta was the physics step; after the frame it is the scaled frame
  // time again, such as 0.02 * 0.5 = 0.01 at half speed.
  EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(c.frameSeconds * c.timeScale)) << "restored after";
}

// The counts follow from the time carried over. At 0.05 s a frame, the first takes 2 steps and
// leaves 0.01 s, so the second has 0.06 s and takes 3. At 1/60 s, the first frame is too short for
// a step, and the carried time runs out after the sixth, which makes the seventh empty as well.
INSTANTIATE_TEST_SUITE_P(
    Frames, PhysicsSteps,
    ::testing::Values(PhysicsCase{"OneStepPerFrame", 0.02, 1.0f, {1, 1, 1, 1}},
                      PhysicsCase{"SixtyHertz", 1.0 / 60.0, 1.0f, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
                      PhysicsCase{"LongFrames", 0.05, 1.0f, {2, 3, 2, 3}}, PhysicsCase{"OneLongFrame", 0.1, 1.0f, {5}},
                      PhysicsCase{"HalfSpeed", 0.02, 0.5f, {0, 1, 0, 1}}, PhysicsCase{"Paused", 0.02, 0.0f, {0, 0, 0}},
                      // At most 250 steps a frame, however much game time the frame holds.
                      PhysicsCase{"FramesOfAgesAreCapped", 1e17, 1.0f, {250, 250}},
                      PhysicsCase{"HugeTimeScaleIsCapped", 0.02, 1e30f, {250, 250}}),
    [](const auto& info) { return std::string(info.param.name); });

// Paused frames add no game time, so ten of them leave nothing to make up and the next frame takes
// its single step.
TEST_F(FrameStep, NoPhysicsStepsCatchUpAfterAPause) {
  int fixedUpdates = 0;
  AddProbe(engine.CreateObject("A"), "a", [&](std::string_view step) { fixedUpdates += step == "FixedUpdate"; });
  Time::SetTimeScale(0.0f);
  StepFrames(10);
  Time::SetTimeScale(1.0f);
  engine.Step(0.02);
  EXPECT_EQ(fixedUpdates, 1);
}

// The time beyond the cap is dropped, not owed: the next ordinary frame steps as usual.
TEST_F(FrameStep, TimeBeyondThePhysicsCapIsDroppedWithALogLine) {
  int fixedUpdates = 0;
  AddProbe(engine.CreateObject("A"), "a", [&](std::string_view step) { fixedUpdates += step == "FixedUpdate"; });
  // 10 s would need 500 steps; 250 of them use up 5 s and the other 5 s is dropped.
  engine.Step(10.0);
  EXPECT_EQ(fixedUpdates, 250);
  EXPECT_THAT(engine.log().Lines(),
              ::testing::ElementsAre(::testing::HasSubstr("physics fell behind: 5 s of game time dropped after 250 steps")));
  fixedUpdates = 0;
  engine.Step(0.02);
  EXPECT_EQ(fixedUpdates, 1);
}

// A frame duration that is not a number, or not finite, counts as no time at all.
TEST_F(FrameStep, FramesThatAreNotFiniteTakeNoTime) {
  // 1e300 is finite as a double but too large for a float, so it checks that the float delta stays
  // finite too. Only the other two must leave the clock exactly where it was.
  for (double frame : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    SCOPED_TRACE(frame);
    const double before = engine.time().unscaledTime;
    engine.Step(frame);
    EXPECT_TRUE(std::isfinite(engine.time().unscaledTime));
    EXPECT_TRUE(std::isfinite(Time::deltaTime()));
    if (!std::isfinite(frame)) {
      EXPECT_EQ(engine.time().unscaledTime, before);
    }
  }
}

TEST_F(FrameStep, TimeAdvancesByScaledAndUnscaledFrames) {
  Time::SetTimeScale(0.5f);
  // Four frames of 0.1 s give 0.4 s unscaled and, at half speed, 0.2 s of game time. The physics
  // step stays 0.02 s whatever the scale.
  StepFrames(4, 0.1);
  EXPECT_EQ(Time::frameCount(), 4u);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-6f);
  EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-6f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  // A negative scale is clamped to zero, so game time cannot run backwards.
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FrameStep, PhysicsStepRoutinesReadThePhysicsStepAsDeltaTime) {
  float delta = -1.0f;
  GameObject& object = engine.CreateObject("A");
  // The lambda captures nothing and takes the pointer as a parameter: parameters are copied into
  // the coroutine frame, while captures would die with the temporary lambda before the routine
  // resumes.
  AddProbe(object, "a").StartRoutine([](float* out) -> Routine {
    co_await FixedStep();
    *out = Time::deltaTime();
  }(&delta));
  engine.Step(0.05);
  EXPECT_FLOAT_EQ(delta, 0.02f);
}

}  // namespace
}  // namespace platform::test
