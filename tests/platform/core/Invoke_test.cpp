/*
 * Checks calls scheduled on a component with `Invoke` and `InvokeRepeating`: when they run, in
 * what order, and what ends them. Due times are in game time, so the time scale stretches them,
 * and due calls run once per frame after the `Update` steps. The fixture owns a host probe and a
 * counter; tests schedule `Count` closures and compare the counter, or the frames in which it
 * grew, after stepping 0.02 s at a time.
 */
#include "EngineTestSupport.h"

namespace platform::test {
namespace {

class Invoke : public EngineTest {
 protected:
  // The host is built from `object`, so `object` must stay declared before it.
  Invoke() : object(engine.CreateObject("Host")), host(AddProbe(object, "host")) {}
  // Frames (of 0.02 s) in which `calls` grew, over `frames` frames.
  std::vector<std::uint64_t> FramesCalled(int frames) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < frames; ++i) {
      int before = calls;
      engine.Step(0.02);
      // A frame is listed once however many calls it ran, so a fast repetition shows up here as
      // one entry per frame.
      if (calls != before) out.push_back(Time::frameCount());
    }
    return out;
  }
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
  GameObject& object;
  Probe& host;
  int calls = 0;
};

struct InvokeCase {
  const char* name;
  float delay;
  float period;  // <= 0: a single call
  float timeScale;
  std::vector<std::uint64_t> framesCalled;  // within 10 frames of 0.02 s
};

// At half speed a frame adds 0.01 s, so a delay of 0.05 s ends in frame 5. A repetition at 0.04 s
// and every 0.06 s after is due at 0.04, 0.10 and 0.16 s, in frames 2, 5 and 8. When paused, a
// zero delay is already due and runs, while a positive one never comes due.
class InvokeTimes : public Invoke, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTimes, CountGameTime) {
  const InvokeCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  if (c.period > 0.0f)
    host.InvokeRepeating(Count(), c.delay, c.period);
  else
    host.Invoke(Count(), c.delay);
  EXPECT_EQ(FramesCalled(10), c.framesCalled);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, InvokeTimes,
    ::testing::Values(InvokeCase{"Once", 0.1f, 0.0f, 1.0f, {5}}, InvokeCase{"NoDelay", 0.0f, 0.0f, 1.0f, {1}},
                      InvokeCase{"NegativeDelay", -1.0f, 0.0f, 1.0f, {1}},
                      InvokeCase{"HalfSpeed", 0.05f, 0.0f, 0.5f, {5}}, InvokeCase{"Paused", 0.0f, 0.0f, 0.0f, {1}},
                      InvokeCase{"PausedWithDelay", 0.02f, 0.0f, 0.0f, {}},
                      InvokeCase{"Repeating", 0.04f, 0.06f, 1.0f, {2, 5, 8}},
                      InvokeCase{"RepeatingFasterThanFrames", 0.0f, 0.01f, 1.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Invoke, ACallMadeDuringAFrameRunsInALaterOne) {
  host.react = [&](std::string_view step) {
    // Due calls are run after `Update` in the same frame, yet this one waits for frame 3: a call
    // is not run in the frame that schedules it.
    if (step == "Update" && Time::frameCount() == 2) host.Invoke(Count(), 0.0f);
  };
  EXPECT_EQ(FramesCalled(4), (std::vector<std::uint64_t>{3}));
}

TEST_F(Invoke, RepeatingFasterThanFramesCatchesUp) {
  host.InvokeRepeating(Count(), 0.0f, 0.01f);
  // Five frames cover 0.1 s, and a frame runs every repetition that has come due, not just one.
  StepFrames(5);
  EXPECT_EQ(calls, 11) << "due at 0, 0.01, ... 0.1";
}

TEST_F(Invoke, CancelInvokeEndsEveryScheduledCall) {
  host.Invoke(Count(), 0.1f);
  host.InvokeRepeating(Count(), 0.02f, 0.02f);
  EXPECT_TRUE(host.IsInvoking());
  // Two frames run the repetitions due at 0.02 and 0.04 s; the single call at 0.1 s is still
  // waiting when everything is cancelled.
  StepFrames(2);
  host.CancelInvoke();
  EXPECT_FALSE(host.IsInvoking());
  StepFrames(10);
  EXPECT_EQ(calls, 2);
}

TEST_F(Invoke, ACallCanCancelItsOwnRepetition) {
  host.InvokeRepeating(
      [&] {
        // Cancels from inside the running call, so the scheduler must cope with its entry being
        // ended while it runs.
        if (++calls == 3) host.CancelInvoke();
      },
      0.0f, 0.02f);
  StepFrames(10);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Invoke, IsInvokingEndsWithASingleCall) {
  host.Invoke(Count(), 0.04f);
  engine.Step(0.02);
  EXPECT_TRUE(host.IsInvoking());
  engine.Step(0.02);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Invoke, CallsEndWithTheirComponent) {
  Probe& other = AddProbe(object, "other");
  other.InvokeRepeating(Count(), 0.02f, 0.02f);
  other.Invoke(Count(), 0.05f);
  host.Invoke(Count(), 0.05f);
  engine.Step(0.02);
  // The component lives until the end of the next frame, so its repetition runs once more. Its
  // single call, due at 0.05 s, falls in frame 3 and is lost.
  engine.Destroy(other);
  StepFrames(5);
  EXPECT_EQ(calls, 3) << "two repetitions before the destroy at the end of frame 2, then the host's call";
  EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Invoke, ANonPositivePeriodIsLoggedAndSchedulesNothing) {
  host.InvokeRepeating(Count(), 0.0f, 0.0f);
  host.InvokeRepeating(Count(), 0.0f, -1.0f);
  EXPECT_FALSE(host.IsInvoking());
  StepFrames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Errors(), (Lines{"error: InvokeRepeating on \"Host\": the period must be positive",
                             "error: InvokeRepeating on \"Host\": the period must be positive"}));
}

TEST_F(Invoke, CallsRunInOrderOfTheirDueTimes) {
  std::vector<std::string> order;
  // All three are due within the first frame. They run by due time and not by the order of
  // scheduling, which only settles the tie at 0.005 s.
  host.Invoke([&] { order.push_back("later"); }, 0.015f);
  host.Invoke([&] { order.push_back("sooner"); }, 0.005f);
  host.Invoke([&] { order.push_back("sooner, second"); }, 0.005f);
  engine.Step(0.02);
  EXPECT_EQ(order, (std::vector<std::string>{"sooner", "sooner, second", "later"}));
}

}  // namespace
}  // namespace platform::test
