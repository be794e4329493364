/*
 * Drives tweens by stepping an engine by known times and comparing transforms, callback counts and
 * active state with values worked out by hand. A tween is started by a static call, shaped by
 * chained setters on the returned handle, and advances when the engine steps, after routines and
 * before LateUpdate. A finished tween must land exactly on its target, so end values are often
 * compared with ==, while values in mid run usually get a tolerance.
 */
#include "platform/ui/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/TweenSystem.h"

namespace platform {
namespace {

constexpr float kNear = 1e-4f;

void StepFrames(Engine& engine, int frames, double seconds) {
  for (int i = 0; i < frames; ++i) engine.Step(seconds);
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public testing::Test {
 protected:
  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this initialiser
  // calls engine.CreateObject.
  GameObject& object = engine.CreateObject("Tweened");

  [[nodiscard]] float X() const { return object.transform().localPosition().x; }
};

TEST(TweenTiming, ReachesItsTargetExactlyAtItsDurationAndNotBefore) {
  struct Case {
    double frame;
    int framesToFinish;
  };
  // Adding 0.1 ten times in double gives slightly less than 1, yet the tenth frame must finish the
  // tween, so completion has to tolerate rounding. With 0.3 s frames, three give 0.9 and the
  // fourth overshoots to 1.2, which must still land on the target and not beyond it.
  const Case cases[] = {{0.25, 4}, {0.1, 10}, {1.0 / 60.0, 60}, {0.02, 50}, {0.3, 4}};
  const glm::vec3 target{10.0f, -4.0f, 2.5f};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frames of " << c.frame << " s");
    Engine engine;
    GameObject& object = engine.CreateObject("Mover");
    int completions = 0;
    Tween::Move(object, target, 1.0f).SetOnComplete([&] { ++completions; });
    StepFrames(engine, c.framesToFinish - 1, c.frame);
    EXPECT_LT(object.transform().position().x, target.x);
    EXPECT_TRUE(Tween::IsTweening(object));
    EXPECT_EQ(completions, 0);
    engine.Step(c.frame);
    EXPECT_EQ(object.transform().position(), target);
    EXPECT_FALSE(Tween::IsTweening(object));
    EXPECT_EQ(completions, 1);
  }
}

TEST(TweenKinds, EachDrivesItsPropertyHalfwayAndThenToItsTarget) {
  struct Case {
    std::string name;
    // Puts the child in its starting pose before the tween is created; MoveLocalY, for one, must
    // then keep x at 3 and z at 7.
    std::function<void(GameObject&)> prepare;
    std::function<TweenHandle(GameObject&)> start;
    std::function<glm::vec3(const Transform&)> read;
    glm::vec3 halfway;
    glm::vec3 end;
  };
  const auto localPosition = [](const Transform& t) { return t.localPosition(); };
  const auto localEuler = [](const Transform& t) { return t.localEulerAngles(); };
  const std::vector<Case> cases = {
      {"Move is in world space",
       [](GameObject&) {},
       [](GameObject& o) {
         // The child starts at its parent's world x of 100, so halfway to 110 is 105; a local
         // reading would not give that value.
         return Tween::Move(o, {110.0f, 0.0f, 0.0f}, 1.0f);
       },
       [](const Transform& t) { return t.position(); },
       {105.0f, 0.0f, 0.0f},
       {110.0f, 0.0f, 0.0f}},
      {"MoveLocal",
       [](GameObject&) {},
       [](GameObject& o) {
         return Tween::MoveLocal(o, {0.0f, 0.0f, 10.0f}, 1.0f);
       },
       localPosition,
       {0.0f, 0.0f, 5.0f},
       {0.0f, 0.0f, 10.0f}},
      {"MoveLocalY keeps x and z",
       [](GameObject& o) {
         o.transform().SetLocalPosition({3.0f, 0.0f, 7.0f});
       },
       [](GameObject& o) { return Tween::MoveLocalY(o, 2.0f, 1.0f); },
       localPosition,
       {3.0f, 1.0f, 7.0f},
       {3.0f, 2.0f, 7.0f}},
      {"MoveLocal with an ease",
       [](GameObject&) {},
       [](GameObject& o) {
         return Tween::MoveLocal(o, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::OutQuad);
       },
       localPosition,
       {7.5f, 0.0f, 0.0f},
       {10.0f, 0.0f, 0.0f}},
      {"Scale", [](GameObject&) {}, [](GameObject& o) { return Tween::Scale(o, glm::vec3(1.1f), 1.0f); },
       [](const Transform& t) { return t.localScale(); }, glm::vec3(1.05f), glm::vec3(1.1f)},
      {"RotateLocal runs the given angles",
       [](GameObject& o) {
         o.transform().SetLocalEulerAngles({0, 30, 0});
       },
       [](GameObject& o) {
         // Angles are interpolated as numbers: from 30 to 210 the middle is 120. A half turn has
         // no shorter way round, so the direction must come from the given angles.
         return Tween::RotateLocal(o, {0.0f, 210.0f, 0.0f}, 1.0f);
       },
       localEuler,
       {0.0f, 120.0f, 0.0f},
       {0.0f, 210.0f, 0.0f}},
      {"Rotate is in world space",
       [](GameObject&) {},
       [](GameObject& o) {
         // The parent's 90 degree turn is the child's starting world angle, so halfway to 180 is
         // 135, not 90.
         return Tween::Rotate(o, {0.0f, 180.0f, 0.0f}, 1.0f);
       },
       [](const Transform& t) { return t.eulerAngles(); },
       {0.0f, 135.0f, 0.0f},
       {0.0f, 180.0f, 0.0f}},
      {"RotateAround turns about its own axis",
       [](GameObject& o) {
         o.transform().SetLocalEulerAngles({0, 90, 0});
       },
       [](GameObject& o) {
         return Tween::RotateAround(o, {0.0f, 0.0f, 1.0f}, 90.0f, 1.0f);
       },
       localEuler,
       {0.0f, 90.0f, 45.0f},
       {0.0f, 90.0f, 90.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    // A turned, offset parent tells world values from local ones.
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    parent.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& child = parent.CreateChild("Child");
    c.prepare(child);
    c.start(child);
    engine.Step(0.5);
    ExpectNear(c.read(child.transform()), c.halfway, 1e-3f);
    engine.Step(0.5);
    ExpectNear(c.read(child.transform()), c.end, 1e-3f);
  }
}

TEST_F(TweenTest, EndlessPingPongGoesBackAndForthAndKeepsGoing) {
  Tween::Scale(object, glm::vec3(1.1f), 1.0f).SetLoopPingPong();
  std::vector<float> seen;
  for (int i = 0; i < 9; ++i) {
    engine.Step(0.25);
    seen.push_back(object.transform().localScale().x);
  }
  // One run takes four frames of 0.025 each and a round trip takes eight, so frame 8 is back at
  // 1.0 and frame 9 is climbing again.
  const std::vector<float> expected = {1.025f, 1.05f, 1.075f, 1.1f, 1.075f, 1.05f, 1.025f, 1.0f, 1.025f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], kNear) << "frame " << i + 1;

  StepFrames(engine, 399, 0.25);  // 102 s in all: the start of a round trip
  EXPECT_TRUE(Tween::IsTweening(object));
  EXPECT_NEAR(object.transform().localScale().x, 1.0f, kNear);
}

TEST_F(TweenTest, CountedPingPongEndsBackAtTheStartWithOneCompletion) {
  int completions = 0;
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetLoopPingPong(2).SetOnComplete([&] {
    ++completions;
  });
  // The count is in round trips: 2 means four runs, 4 s in all. After 3.5 s the last run is
  // halfway back from 10, hence 5, and the completion comes with the next frame.
  StepFrames(engine, 7, 0.5);
  EXPECT_NEAR(X(), 5.0f, kNear);
  EXPECT_EQ(completions, 0);
  engine.Step(0.5);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(completions, 1);
  StepFrames(engine, 4, 0.5);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALongFrameCarriesOnIntoTheFollowingRuns) {
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetLoopPingPong();
  engine.Step(2.5);  // forward, back, then half of the next forward run
  EXPECT_NEAR(X(), 5.0f, kNear);
  engine.Step(0.75);  // a quarter into the way back
  EXPECT_NEAR(X(), 7.5f, kNear);
}

TEST_F(TweenTest, ClampLoopRestartsFromTheStartForTheGivenRuns) {
  int completions = 0;
  // Here the count is in single runs, unlike the round trips of the ping-pong loop: 2 means 2 s.
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetLoopClamp(2).SetOnComplete([&] { ++completions; });
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    engine.Step(0.5);
    seen.push_back(X());
  }
  // The second frame ends exactly on a run boundary and shows the end value 10, not the restarted
  // 0; the fifth finds the tween finished and leaves the object at 10.
  EXPECT_EQ(seen, (std::vector<float>{5.0f, 10.0f, 5.0f, 10.0f, 10.0f}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessRelativeRotationSpinsSteadily) {
  // A loading gear: 90 degrees about its own z axis every second, for ever.
  Tween::RotateAround(object, {0.0f, 0.0f, 1.0f}, 90.0f, 1.0f).SetLoopClamp();
  StepFrames(engine, 10, 0.25);
  // 2.5 s at 90 degrees a second is 225, so a new run carries on from where the last one ended and
  // does not snap back.
  EXPECT_NEAR(object.transform().localEulerAngles().z, 225.0f, 1e-3f);
  // Another 100 s adds 9000 degrees, exactly 25 turns, so the same angle is due; the wider
  // tolerance leaves room for error built up over the runs.
  StepFrames(engine, 400, 0.25);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 225.0f, 1e-2f);
  EXPECT_TRUE(Tween::IsTweening(object));
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeIsStopped) {
  GameObject& other = engine.CreateObject("RealTime");
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f);
  Tween::MoveLocal(other, {10.0f, 0.0f, 0.0f}, 1.0f).SetIgnoreTimeScale();
  Time::SetTimeScale(0.0f);
  StepFrames(engine, 2, 0.5);
  EXPECT_EQ(other.transform().localPosition().x, 10.0f);
  EXPECT_EQ(X(), 0.0f);
  Time::SetTimeScale(1.0f);
  engine.Step(0.5);
  EXPECT_NEAR(X(), 5.0f, kNear);
}

TEST_F(TweenTest, RealTimeDelayAndOvershootingEaseWhilePaused) {
  // A button popping in while the game is paused.
  object.transform().SetLocalScale(glm::vec3(0.0f));
  Tween::Scale(object, glm::vec3(1.0f), 1.0f).SetEase(Ease::OutBack).SetDelay(0.5f).SetIgnoreTimeScale();
  Time::SetTimeScale(0.0f);
  engine.Step(0.5);
  EXPECT_EQ(object.transform().localScale().x, 0.0f);
  engine.Step(0.5);
  // Out-back overshoots its target. At half time it gives 1 - 2.70158 * 0.125 + 1.70158 * 0.25 =
  // 1.0876975, so the scale passes 1 before settling there.
  EXPECT_NEAR(object.transform().localScale().x, 1.0876975f, kNear);
  engine.Step(0.5);
  EXPECT_EQ(object.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheObjectStandsWhenItsDelayEnds) {
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetDelay(1.0f);
  engine.Step(0.5);
  EXPECT_EQ(X(), 0.0f);
  object.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
  engine.Step(0.5);
  // The frame that ends the delay reads 4 as the start and adds no movement. Half of the way from
  // 4 to 10 then gives 7, where a start captured at creation would give 5.
  EXPECT_EQ(X(), 4.0f);
  engine.Step(0.5);
  EXPECT_NEAR(X(), 7.0f, kNear);
}

TEST_F(TweenTest, CancelStopsOnlyThatObjectsTweensWhereTheyStand) {
  GameObject& other = engine.CreateObject("Other");
  int completions = 0;
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] { ++completions; });
  Tween::Scale(object, glm::vec3(2.0f), 1.0f).SetOnComplete([&] { ++completions; });
  Tween::MoveLocal(other, {10.0f, 0.0f, 0.0f}, 1.0f);
  engine.Step(0.5);
  Tween::Cancel(object);
  EXPECT_FALSE(Tween::IsTweening(object));
  EXPECT_TRUE(Tween::IsTweening(other));
  StepFrames(engine, 2, 0.5);
  EXPECT_NEAR(X(), 5.0f, kNear);
  EXPECT_NEAR(object.transform().localScale().x, 1.5f, kNear);
  EXPECT_EQ(other.transform().localPosition().x, 10.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CancelAllAndHandleCancel) {
  GameObject& other = engine.CreateObject("Other");
  TweenHandle handle = Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f);
  Tween::MoveLocal(other, {10.0f, 0.0f, 0.0f}, 1.0f);
  engine.Step(0.25);
  EXPECT_TRUE(handle.IsActive());
  handle.Cancel();
  EXPECT_FALSE(handle.IsActive());
  EXPECT_TRUE(Tween::IsTweening(other));
  Tween::CancelAll();
  EXPECT_FALSE(Tween::IsTweening(other));
  engine.Step(0.25);
  EXPECT_NEAR(X(), 2.5f, kNear);
  EXPECT_NEAR(other.transform().localPosition().x, 2.5f, kNear);
  EXPECT_EQ(engine.GetSystem<TweenSystem>()->activeCount(), 0u);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsSilently) {
  int completions = 0;
  int updates = 0;
  TweenHandle move =
      Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] { ++completions; });
  Tween::Value(object, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; });
  engine.Step(0.25);
  EXPECT_EQ(updates, 1);
  // Destruction is deferred, so the value tween still gets one more callback in the next step,
  // making 2. The 2 s stepped afterwards exceed the remaining duration, which shows that a late
  // completion does not arrive either.
  engine.Destroy(object);
  engine.Step(0.25);  // the object goes at the end of this frame
  EXPECT_FALSE(move.IsActive());
  StepFrames(engine, 8, 0.25);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.GetSystem<TweenSystem>()->activeCount(), 0u);
}

TEST_F(TweenTest, ValueTweenCallsBackWithTheEasedNumber) {
  std::vector<float> seen;
  Tween::Value(2.0f, 4.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::InQuad);
  StepFrames(engine, 3, 0.5);
  // In-quad at half time gives 0.25 of the 2.0 span, so 2.5; the third frame adds no call.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 4.0f}));
}

TEST_F(TweenTest, AZeroSecondTweenLandsAtTheNextStepEvenOnAHiddenObject) {
  object.SetActive(false);
  Tween::MoveLocal(object, {1.0f, 2.0f, 3.0f}, 0.0f);
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(0.0f));
  engine.Step(0.02);
  EXPECT_EQ(object.transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, OnCompleteRunsOnceAndATweenItStartsRunsFromTheNextFrame) {
  int completions = 0;
  Tween::MoveLocal(object, {10.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] {
    ++completions;
    Tween::MoveLocal(object, {0.0f, 0.0f, 0.0f}, 1.0f);
  });
  StepFrames(engine, 2, 0.5);
  // The callback's tween must not advance in the frame that created it: x is still 10 here and
  // reaches 5 one step later.
  EXPECT_EQ(X(), 10.0f);
  EXPECT_TRUE(Tween::IsTweening(object));
  engine.Step(0.5);
  EXPECT_NEAR(X(), 5.0f, kNear);
  StepFrames(engine, 3, 0.5);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(completions, 1);
}

// Records the object's x in Update and LateUpdate, and starts a tween from a routine.
struct PhaseProbe : Component {
  std::vector<std::string> log;
  void Start() override { StartRoutine(StartTweenLater()); }
  void Update() override { log.push_back("Update " + Format()); }
  void LateUpdate() override { log.push_back("LateUpdate " + Format()); }
  Routine StartTweenLater() {
    co_await WaitSeconds(0.75);
    Tween::MoveLocal(gameObject(), {2.0f, 0.0f, 0.0f}, 2.0f);
  }
  [[nodiscard]] std::string Format() const {
    // to_string writes six decimals, so the first four characters of a one-digit, non-negative x
    // keep two of them: 0.500000 becomes 0.50.
    return std::to_string(transform().localPosition().x).substr(0, 4);
  }
};

TEST_F(TweenTest, TweensAdvanceAfterRoutinesAndBeforeLateUpdate) {
  auto& probe = object.AddComponent<PhaseProbe>();
  // The target of 2 in 2 s moves 1 a second, or 0.5 a frame. Update runs before the tweens and
  // reports the earlier position; LateUpdate runs after them and reports the new one.
  StepFrames(engine, 3, 0.5);
  // The routine starts the tween in the second frame, which then advances by that whole frame.
  EXPECT_EQ(probe.log, (std::vector<std::string>{"Update 0.00", "LateUpdate 0.00", "Update 0.00",
                                                 "LateUpdate 0.50", "Update 0.50", "LateUpdate 1.00"}));
}

}  // namespace
}  // namespace platform
