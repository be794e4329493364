/*
 * Checks ApplyEase at both ends, outside the range of time, and at sample points in between. The
 * first test walks kAllEases and demands exact results; the second compares a table of values
 * within a small tolerance.
 */
#include "platform/ui/Ease.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Kept by hand: a curve added to Ease is covered by the end point test only once it is listed
// here.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                              Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                              Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                              Ease::InOutBack, Ease::OutBounce,  Ease::OutElastic};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsTime) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
    // Exact equality, so a curve whose formula rounds to 0.9999999 at the end fails.
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
    EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f);
  }
}

// Two samples worked through: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InBack at 0.5 is
// 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975. Only time is clamped; back and elastic results
// may leave the range 0 to 1.
TEST(Ease, CurvesAtSamplePoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values of the standard curves (overshoot 1.70158 for back), worked out by hand.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InOutSine, 0.75f, 0.85355339f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutElastic, 0.1f, 1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

}  // namespace
}  // namespace platform
