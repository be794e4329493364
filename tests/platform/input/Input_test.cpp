/*
 * Feeds an Input with keys, buttons, axes, pointer and tilt, calls BeginFrame, then reads what
 * that frame sees. Fed values wait until the next BeginFrame, so the tests follow the order feed,
 * step, read; ResetAxes is the exception and acts at once. Keys, buttons and the pointer run
 * through the same table of press sequences, while axes have their own cases for smoothing, mouse
 * axes, scroll and reset.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace platform {
namespace {

// 1/48 s frames move a smoothed axis by exactly 1/16 at 3 units/s, so 16 frames take 1/3 s.
constexpr float kFrame = 1.0f / 48.0f;
// Multiples of 1/16 are exact in a float, so expected values such as 15/16 add no rounding error
// of their own.
constexpr float kSmoothStep = 1.0f / 16.0f;

// With zero frames nothing is applied and fed values stay queued; the smoothing cases with no
// settle frames rely on this.
void Step(Input& input, int frames = 1, float deltaSeconds = kFrame) {
  for (int i = 0; i < frames; ++i) input.BeginFrame(deltaSeconds);
}

// What a frame step sees of one key, button or the pointer.
struct Reading {
  bool held = false;
  bool down = false;
  bool up = false;
  // Compares the three flags together, so one EXPECT_EQ catches a wrong edge as well as a wrong
  // held state.
  bool operator==(const Reading&) const = default;
};

// GoogleTest finds this operator through the namespace of Reading and uses it to print readable
// values when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
  return out << "{held " << reading.held << ", down " << reading.down << ", up " << reading.up << "}";
}

constexpr Reading kIdle{false, false, false};
// The frame of a press reports held and down together, and the frame of a release already reports
// held as false.
constexpr Reading kPressed{true, true, false};
constexpr Reading kHeld{true, false, false};
constexpr Reading kReleased{false, false, true};

// Keys, virtual buttons and the pointer share one press model; each channel feeds and reads one.
struct Channel {
  // Becomes part of the test name, so it may hold only letters, digits and underscores.
  const char* label;
  // A plain function pointer, so the lambdas in the table can't capture; the Input comes in as an
  // argument.
  void (*feed)(Input&, bool down);
  Reading (*read)(const Input&);
};

const Channel kChannels[] = {
    {"Key",
     [](Input& input, bool down) { input.SetKey("C", down); },
     [](const Input& input) {
       return Reading{input.GetKey("C"), input.GetKeyDown("C"), input.GetKeyUp("C")};
     }},
    {"Button",
     [](Input& input, bool down) { input.SetButton("Fire", down); },
     [](const Input& input) {
       return Reading{input.GetButton("Fire"), input.GetButtonDown("Fire"), input.GetButtonUp("Fire")};
     }},
    {"Pointer",
     [](Input& input, bool down) { input.SetPointer({5.0f, 5.0f}, down); },
     [](const Input& input) {
       return Reading{input.GetPointer(), input.GetPointerDown(), input.GetPointerUp()};
     }},
};

// feeds[i] are the presses (true) and releases (false) fed before frame i; expected[i] is what
// frame i reads.
struct PressCase {
  const char* label;
  std::vector<std::vector<bool>> feeds;
  std::vector<Reading> expected;
};

// Each frame takes at most one change from the queue. In TwoTapsBetweenFrames four changes are fed
// before frame 0, so frames 0 to 3 read press, release, press, release and frame 4 is idle. In
// PressAfterQueuedTapWaitsItsTurn the release of the tap is still waiting when the new press
// arrives, so frame 1 reads the release and frame 2 the press. Feeding a state equal to the last
// one fed adds no change.
const PressCase kPressCases[] = {
    {"TapBetweenFrames", {{true, false}, {}, {}}, {kPressed, kReleased, kIdle}},
    {"HoldAcrossFrames", {{true}, {}, {}, {false}, {}}, {kPressed, kHeld, kHeld, kReleased, kIdle}},
    {"TwoTapsBetweenFrames", {{true, false, true, false}, {}, {}, {}, {}},
     {kPressed, kReleased, kPressed, kReleased, kIdle}},
    {"ReleaseAndPressAgainWhileHeld", {{true}, {false, true}, {}, {}},
     {kPressed, kReleased, kPressed, kHeld}},
    {"RepeatedPressCountsOnce", {{true, true}, {true}, {}}, {kPressed, kHeld, kHeld}},
    {"ReleaseWithoutPressIsIgnored", {{false}, {}}, {kIdle, kIdle}},
    {"PressAfterQueuedTapWaitsItsTurn", {{true, false}, {true}, {}, {}},
     {kPressed, kReleased, kPressed, kHeld}},
};

class InputPressTest : public ::testing::TestWithParam<std::tuple<Channel, PressCase>> {};

TEST_P(InputPressTest, ReadsOneChangePerFrameInFeedOrder) {
  const auto& [channel, pressCase] = GetParam();
  Input input;
  // The frame number indexes both lists, so every case needs as many expected readings as feeds; a
  // shorter list would be read past its end.
  for (std::size_t frame = 0; frame < pressCase.feeds.size(); ++frame) {
    for (const bool down : pressCase.feeds[frame]) channel.feed(input, down);
    input.BeginFrame(kFrame);
    EXPECT_EQ(channel.read(input), pressCase.expected[frame]) << "frame " << frame;
  }
}

// Combine pairs 3 channels with 7 press cases, which makes 21 tests.
INSTANTIATE_TEST_SUITE_P(
    Channels, InputPressTest,
    ::testing::Combine(::testing::ValuesIn(kChannels), ::testing::ValuesIn(kPressCases)),
    [](const auto& info) {
      // Joins both labels, as in Key_TapBetweenFrames. Test names must be unique within the suite,
      // so labels must not repeat in a table.
      return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

class InputChannelTest : public ::testing::TestWithParam<Channel> {};

TEST_P(InputChannelTest, FeedTakesEffectOnlyAtTheNextFrame) {
  const Channel& channel = GetParam();
  Input input;
  channel.feed(input, true);
  EXPECT_EQ(channel.read(input), kIdle);

  input.BeginFrame(kFrame);
  // Fed after BeginFrame, as an event arriving in the middle of a frame would be; the current
  // reading must not change under code that is still using it.
  channel.feed(input, false);
  EXPECT_EQ(channel.read(input), kPressed) << "a release fed during the frame step waits for the next frame";

  input.BeginFrame(kFrame);
  EXPECT_EQ(channel.read(input), kReleased);
}

INSTANTIATE_TEST_SUITE_P(Channels, InputChannelTest, ::testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(InputNames, AreCaseSensitiveAndKeysAndButtonsAreSeparate) {
  Input input;
  input.SetKey("C", true);
  input.SetButton("Jump", true);
  Step(input);

  EXPECT_TRUE(input.GetKey("C"));
  EXPECT_FALSE(input.GetKey("c"));
  EXPECT_FALSE(input.GetButton("C"));
  EXPECT_FALSE(input.GetKey("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
}

TEST(InputNames, UnknownNamesReadAsIdle) {
  Input input;
  Step(input);
  EXPECT_FALSE(input.GetKey(Input::kBackKey));
  EXPECT_FALSE(input.GetKeyDown("Nothing"));
  EXPECT_FALSE(input.GetButtonUp("Nothing"));
  EXPECT_EQ(input.GetAxisRaw("Nothing"), 0.0f);
  EXPECT_EQ(input.GetAxis("Nothing"), 0.0f);
}

TEST(InputAxis, RawValueAppliesAtTheNextFrameAndIsHeldUntilChanged) {
  Input input;
  input.SetAxis("Horizontal", 0.7f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);

  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.7f);
  // No new SetAxis comes in these 30 frames: an axis value is a state that lasts, unlike scroll,
  // which is spent in one frame.
  Step(input, 30);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.7f);

  input.SetAxis("Horizontal", 0.0f);
  Step(input);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

// The axis is first held at `from` for `settleFrames`, then at `to` for `frames`.
struct SmoothCase {
  const char* label;
  float from;
  // With 0 the `from` value is replaced by `to` before any frame sees it, so smoothing starts from
  // rest at zero.
  int settleFrames;
  float to;
  int frames;
  float expected;
};

// Smoothing moves 1/16 per frame towards the target and stops on it: from 1.0 to 0.5 takes 8
// frames. When the target has the opposite sign, the value first jumps to zero. From 0.5 towards
// -1.0 one frame therefore gives -1/16, not 7/16, and a full reversal from 1.0 to -1.0 takes 16
// frames where 32 would be needed without the jump.
const SmoothCase kSmoothCases[] = {
    {"RisesAtSensitivity", 0.0f, 0, 1.0f, 1, kSmoothStep},
    {"JustShortOfTargetBeforeAThirdOfASecond", 0.0f, 0, 1.0f, 15, 15 * kSmoothStep},
    {"ReachesTargetAfterAThirdOfASecond", 0.0f, 0, 1.0f, 16, 1.0f},
    {"StaysAtTarget", 0.0f, 0, 1.0f, 40, 1.0f},
    {"ReachesNegativeTarget", 0.0f, 0, -0.25f, 4, -0.25f},
    {"FallsAtGravity", 1.0f, 16, 0.0f, 1, 1.0f - kSmoothStep},
    {"ReturnsToZeroAfterAThirdOfASecond", 1.0f, 16, 0.0f, 16, 0.0f},
    {"EasesDownToSmallerValueOfSameSign", 1.0f, 16, 0.5f, 8, 0.5f},
    {"SnapsThroughZeroOnReversal", 0.5f, 8, -1.0f, 1, -kSmoothStep},
    {"ReachesReversedTarget", 1.0f, 16, -1.0f, 16, -1.0f},
};

class InputSmoothingTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(InputSmoothingTest, SmoothedValue) {
  const SmoothCase& smoothCase = GetParam();
  Input input;
  input.SetAxis("Vertical", smoothCase.from);
  Step(input, smoothCase.settleFrames);
  input.SetAxis("Vertical", smoothCase.to);
  Step(input, smoothCase.frames);

  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), smoothCase.expected);
  // The raw value has no smoothing and is at the target from the first frame after the change.
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), smoothCase.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputSmoothingTest, ::testing::ValuesIn(kSmoothCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(InputAxis, SmoothingFollowsTheFrameDuration) {
  Input input;
  input.SetAxis("Horizontal", 1.0f);
  // A frame of no duration applies the fed value but leaves the smoothed one at zero.
  Step(input, 1, 0.0f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  // 3 units/s for 0.1 s gives 0.3.
  Step(input, 1, 0.1f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.3f);
  // A whole second would move 3 units, but only 0.7 is left, so the value has to stop at the
  // target.
  Step(input, 1, 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

class InputMouseAxisTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InputMouseAxisTest, IsNotSmoothed) {
  const char* name = GetParam();
  Input input;
  input.SetAxis(name, 0.8f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxis(name), 0.8f);

  // Reverses the sign in a single frame; a smoothed axis would have reached only -1/16.
  input.SetAxis(name, -0.4f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxis(name), -0.4f);
}

INSTANTIATE_TEST_SUITE_P(Names, InputMouseAxisTest,
                         ::testing::Values("Mouse X", "Mouse Y", "Mouse ScrollWheel"));

TEST(InputAxis, ScrollAddsUpForOneFrameOnTopOfTheHeldValue) {
  Input input;
  // Two scroll events before one frame add up to 0.3 instead of the later one replacing the
  // earlier.
  input.SetScroll(0.1f);
  input.SetScroll(0.2f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxis(Input::kScrollWheelAxis), 0.3f);
  Step(input);
  EXPECT_EQ(input.GetAxis(Input::kScrollWheelAxis), 0.0f);

  // The held value and the scroll are kept apart: 1.0 + 0.5 reads 1.5 for one frame, then the held
  // 1.0 remains.
  input.SetAxis(Input::kScrollWheelAxis, 1.0f);
  input.SetScroll(0.5f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxisRaw(Input::kScrollWheelAxis), 1.5f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxisRaw(Input::kScrollWheelAxis), 1.0f);
}

TEST(InputAxis, ResetZeroesEveryAxisAtOnceAndDropsQueuedValues) {
  Input input;
  input.SetAxis("Horizontal", 1.0f);
  input.SetAxis("Mouse X", 2.0f);
  // Sixteen frames bring the smoothed axis to its full 1.0, so the reset has both a raw and a
  // smoothed value to clear.
  Step(input, 16);
  // Queued but not yet applied when the reset comes; had they survived, the Step after it would
  // bring them in.
  input.SetAxis("Vertical", 1.0f);
  input.SetScroll(1.0f);

  input.ResetAxes();
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);

  Step(input);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
  EXPECT_EQ(input.GetAxisRaw(Input::kScrollWheelAxis), 0.0f);

  input.SetAxis("Mouse X", 0.5f);
  input.SetAxis("Horizontal", 1.0f);
  Step(input);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.5f) << "the mouse axes stay unsmoothed after a reset";
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), kSmoothStep);
}

TEST(InputPointer, PositionAndTouchCountFollowThePointerAtEachFrame) {
  Input input;
  input.SetPointer({10.0f, 20.0f}, true);
  EXPECT_EQ(input.pointerPosition(), glm::vec2(0.0f));

  Step(input);
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10.0f, 20.0f));
  EXPECT_EQ(input.mousePosition(), glm::vec3(10.0f, 20.0f, 0.0f));
  EXPECT_EQ(input.touchCount(), 1);

  input.SetPointer({30.0f, 40.0f}, true);
  Step(input);
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.0f, 40.0f));
  EXPECT_FALSE(input.GetPointerDown()) << "moving a held pointer is not a new press";

  // The release carries a new position too, and both take effect in the same frame.
  input.SetPointer({35.0f, 45.0f}, false);
  Step(input);
  EXPECT_EQ(input.pointerPosition(), glm::vec2(35.0f, 45.0f));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTilt, AppliesAtTheNextFrame) {
  Input input;
  input.SetTilt({0.3f, -0.9f, 0.1f});
  EXPECT_EQ(input.acceleration(), glm::vec3(0.0f));
  Step(input);
  EXPECT_EQ(input.acceleration(), glm::vec3(0.3f, -0.9f, 0.1f));
}

TEST(InputAnyKey, IsHeldKeyOrPointerButNotVirtualButton) {
  Input input;
  input.SetButton("Fire", true);
  // Releases fed for keys that were never pressed must not count as held, nor may the virtual
  // button pressed above.
  for (const char* idle : {"A", "B", "D", "E", "F", "G"}) input.SetKey(idle, false);
  Step(input);
  EXPECT_FALSE(input.anyKey());

  input.SetKey("C", true);
  Step(input);
  EXPECT_TRUE(input.anyKey()) << "one held key among idle ones";

  input.SetKey("C", false);
  // The key release and the pointer press land in the same frame, so from here the pointer alone
  // keeps anyKey true.
  input.SetPointer({0.0f, 0.0f}, true);
  Step(input);
  EXPECT_TRUE(input.anyKey());

  input.SetPointer({0.0f, 0.0f}, false);
  Step(input);
  EXPECT_FALSE(input.anyKey());
}

}  // namespace
}  // namespace platform
