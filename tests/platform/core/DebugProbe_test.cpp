/*
 * Checks the probe component that writes its lifecycle steps, the end of its waits and its
 * registered calls to the engine log. Tests set up a probe, step frames of 0.02 s and compare the
 * log lines, which carry the probe's label or, without one, its object's name. Lifecycle logging
 * is off unless asked for, so the wait tests see nothing but the line of the wait itself.
 */
#include "platform/core/DebugProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::test {
namespace {

using ::testing::ElementsAre;

class DebugProbeTest : public ::testing::Test {
 protected:
  // A probe set up before its object is shown, as a scene's fields are.
  template <class T = DebugProbe>
  T& AddProbe(std::string objectName, std::string label = "", bool logLifecycle = false) {
    GameObject& object = engine.CreateObject(std::move(objectName));
    // Adding a component to an active object wakes it at once, before its label and flag are set.
    // Hidden, the object holds back Awake and OnEnable until both are in place.
    object.SetActive(false);
    T& probe = object.AddComponent<T>();
    probe.label = std::move(label);
    probe.logLifecycle = logLifecycle;
    object.SetActive(true);
    return probe;
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrameSeconds);
  }
  [[nodiscard]] const std::vector<std::string>& Log() { return engine.log().Lines(); }

  static constexpr double kFrameSeconds = 0.02;
  Engine engine;
};

TEST_F(DebugProbeTest, LogsEveryLifecycleStepUnderItsLabelWhenAsked) {
  DebugProbe& probe = AddProbe("Host", "Spy", true);
  AddProbe("Silent");
  StepFrames(1);
  // The request takes effect at the end of the next frame, so the probe logs one more full round
  // of updates before OnDisable and OnDestroy.
  engine.Destroy(probe.gameObject());
  StepFrames(1);
  EXPECT_THAT(Log(), ElementsAre("Spy: Awake", "Spy: OnEnable", "Spy: Start", "Spy: FixedUpdate", "Spy: Update",
                                 "Spy: LateUpdate", "Spy: FixedUpdate", "Spy: Update", "Spy: LateUpdate",
                                 "Spy: OnDisable", "Spy: OnDestroy"));
}

TEST_F(DebugProbeTest, TheEarlyTypeRunsBeforePlainProbesWhateverTheirOrder) {
  // Created first on purpose: in creation order Plain would lead every phase below.
  AddProbe("Plain", "", true);
  AddProbe<DebugProbeEarly>("Early", "", true);
  // Drops the Awake and OnEnable lines, which were already written when the objects were shown.
  engine.log().Clear();
  StepFrames(1);
  EXPECT_THAT(Log(), ElementsAre("Early: Start", "Plain: Start", "Early: FixedUpdate", "Plain: FixedUpdate",
                                 "Early: Update", "Plain: Update", "Early: LateUpdate", "Plain: LateUpdate"));
}

// One kind of wait: start begins it on the probe, and a framesUntilLogged of 0 means it logs
// within that call, before a frame is stepped.
struct WaitCase {
  const char* name;
  std::function<void(DebugProbe&)> start;
  float timeScale;
  int framesUntilLogged;  // -1: not within kFrames
};

constexpr int kFrames = 20;

class DebugProbeWaits : public DebugProbeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(DebugProbeWaits, LogWaitedOnTheFrameTheWaitEnds) {
  DebugProbe& probe = AddProbe("Host");
  engine.time().timeScale = GetParam().timeScale;
  GetParam().start(probe);
  // WaitFrames(0) has already logged here, which gives 0 and skips the loop.
  int loggedAfter = Log().empty() ? -1 : 0;
  for (int frame = 1; frame <= kFrames && loggedAfter < 0; ++frame) {
    StepFrames(1);
    if (!Log().empty()) loggedAfter = frame;
  }
  EXPECT_EQ(loggedAfter, GetParam().framesUntilLogged);
  const std::vector<std::string> once{"Host: waited"};
  // Comparing the whole log also catches a second line written in the same frame.
  EXPECT_EQ(Log(), loggedAfter < 0 ? std::vector<std::string>{} : once);
}

// 0.1 s takes 5 frames of 0.02 s, or 10 at half speed, where a frame adds 0.01 s. At scale 0 game
// time stands still, but real-time and frame waits still end. The names become test names, so they
// hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DebugProbeWaits,
    ::testing::Values(WaitCase{"GameSeconds", [](DebugProbe& p) { p.WaitSeconds(0.1f); }, 1.0f, 5},
                      WaitCase{"GameSecondsAtHalfSpeed", [](DebugProbe& p) { p.WaitSeconds(0.1f); }, 0.5f, 10},
                      WaitCase{"GameSecondsStopped", [](DebugProbe& p) { p.WaitSeconds(0.1f); }, 0.0f, -1},
                      WaitCase{"RealSecondsStopped", [](DebugProbe& p) { p.WaitRealtime(0.1f); }, 0.0f, 5},
                      WaitCase{"Frames", [](DebugProbe& p) { p.WaitFrames(3); }, 0.0f, 3},
                      WaitCase{"NoFrames", [](DebugProbe& p) { p.WaitFrames(0); }, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugProbeTest, DestroySelfTakesTheObjectAfterTheDelayInGameTime) {
  DebugProbe& probe = AddProbe("Host");
  // A Ref can be asked after the object is gone; the probe reference cannot.
  Ref<GameObject> host(&probe.gameObject());
  probe.DestroySelf(0.1f);
  // Four frames make 0.08 s, and the fifth reaches the delay of 0.1 s.
  StepFrames(4);
  EXPECT_TRUE(host);
  StepFrames(1);
  EXPECT_FALSE(host);
}

// Hooks, messages and the console reach the probe through its registered methods, on either type.
TEST_F(DebugProbeTest, RegisteredMethodsLogUnderTheProbesName) {
  DebugProbeEarly& probe = AddProbe<DebugProbeEarly>("Host");
  const TypeInfo* type = engine.registry().TypeOf(probe);
  ASSERT_NE(type, nullptr);
  const TypeInfo* owner = nullptr;
  const MethodInfo* say = type->FindMethod("Say", &owner);
  const MethodInfo* ping = type->FindMethod("Ping");
  ASSERT_NE(say, nullptr);
  ASSERT_NE(ping, nullptr);
  const std::vector<Value> text{Value(std::string("hello there"))};
  // The lookup filled owner, and its cast turns the probe's address into the one the method is
  // invoked on.
  EXPECT_TRUE(say->invoke(owner->cast(&probe), text).ok());
  EXPECT_TRUE(ping->invoke(owner->cast(&probe), {}).ok());
  EXPECT_THAT(Log(), ElementsAre("Host: Say hello there", "Host: Ping"));
}

}  // namespace
}  // namespace platform::test
