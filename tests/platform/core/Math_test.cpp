/*
 * Checks rotation, angle, interpolation and smoothing functions against hand-worked values and
 * against each other. Rotations are mostly compared by what they do to vectors, because q and -q
 * are the same turn and several Euler triples can name one rotation. The helpers at the top do
 * that comparing, and tables of cases name the failing case in the message. Angles are in degrees,
 * with +X right, +Y up and +Z forward. The smoothing tests carry a value and its velocity from
 * step to step, since SmoothDamp updates the velocity it is given.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr glm::vec3 kX{1, 0, 0};
constexpr glm::vec3 kY{0, 1, 0};
constexpr glm::vec3 kZ{0, 0, 1};

std::string Show(glm::vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
  // The strict comparison also fails when a component is NaN, as NaN is not less than the
  // tolerance.
  EXPECT_LT(glm::length(actual - expected), tolerance)
      << "actual " << Show(actual) << ", expected " << Show(expected);
}

// Degrees between the rotations, by how far each moves the three axes.
float RotationDifference(const glm::quat& a, const glm::quat& b) {
  // The largest movement of an axis is at most the true angle between the rotations. A half turn
  // about (1, 1, 1) moves each axis by about 109.5 degrees, so 180 reads as 109.5. For small
  // differences the result stays above 0.8 of the true angle, which is enough for tight
  // tolerances.
  float worst = 0.0f;
  for (const glm::vec3 axis : {kX, kY, kZ}) {
    const glm::vec3 u = a * axis;
    const glm::vec3 v = b * axis;
    // atan2 of the cross and dot products keeps its digits near 0 and 180, where acos of the dot
    // product alone would lose them.
    worst = std::max(worst, std::atan2(glm::length(glm::cross(u, v)), glm::dot(u, v)));
  }
  return worst * mathf::kRad2Deg;
}

// Difference between two angles along the circle, degrees in [0, 180].
float AngleGap(float a, float b) {
  // For 350 and 10 the gap is 340, and the shorter way round is 360 - 340 = 20.
  const float gap = std::fmod(std::abs(a - b), 360.0f);
  return std::min(gap, 360.0f - gap);
}

// In [0, 360), and never -0, which would print as "-0".
void ExpectInRange(glm::vec3 euler) {
  for (int i = 0; i < 3; ++i) {
    // signbit is set for negative numbers as well as for -0, so this one check is the whole lower
    // bound.
    EXPECT_FALSE(std::signbit(euler[i])) << Show(euler);
    EXPECT_LT(euler[i], 360.0f) << Show(euler);
  }
}

TEST(EulerToQuat, AppliesZThenXThenY) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 input;
    glm::vec3 expected;
  };
  // Turns about a single axis fix the signs but would pass in any order, so the last three cases
  // combine two axes. In {90, 0, 90}, z first takes +X to +Y, then x takes +Y to +Z.
  const std::vector<Case> cases{
      {{0, 90, 0}, kZ, kX},      // yaw turns forward to the right
      {{0, -90, 0}, kZ, -kX},
      {{0, 450, 0}, kZ, kX},
      {{90, 0, 0}, kZ, -kY},     // pitch 90 looks down
      {{0, 0, 90}, kX, kY},      // roll
      {{90, 0, 90}, kX, kZ},     // z before x: x then z would give +Y
      {{90, 90, 0}, kX, -kZ},    // x before y: y then x would give +Y
      {{0, 90, 90}, kX, kY},     // z before y: y then z would give -Z
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("euler " + Show(c.euler));
    ExpectVecNear(EulerToQuat(c.euler) * c.input, c.expected);
  }
}

TEST(QuatToEuler, RoundTripsCanonicalAngles) {
  // These triples are already in the form QuatToEuler returns, with x below 90 or above 270, so
  // the same numbers must come back. The comparison goes round the circle because an expected 0
  // may be read back as 359.9999.
  const std::vector<glm::vec3> angles{
      {0, 0, 0},      {10, 20, 30},   {45, 135, 270}, {300, 10, 350}, {89, 0, 0},
      {271, 45, 12},  {0, 359.5f, 0}, {0, 0, 180},    {0, 180, 0},    {30, 0, 359},
      {85, 200, 100}, {275, 300, 5},
  };
  for (const glm::vec3& expected : angles) {
    SCOPED_TRACE("euler " + Show(expected));
    const glm::vec3 actual = QuatToEuler(EulerToQuat(expected));
    ExpectInRange(actual);
    for (int i = 0; i < 3; ++i) EXPECT_LT(AngleGap(actual[i], expected[i]), 1e-3f);
  }
}

TEST(QuatToEuler, WrapsAndPicksTheCanonicalTriple) {
  struct Case {
    glm::vec3 input;
    glm::vec3 expected;
  };
  // The triples (x, y, z) and (180 - x, y + 180, z + 180) name the same rotation. That turns {120,
  // 0, 0} into {60, 180, 180}, and {180, 0, 0} into {0, 180, 180}.
  const std::vector<Case> cases{
      {{-30, -60, -90}, {330, 300, 270}},
      {{370, 720, -720}, {10, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},  // x is read back in [0, 90] or [270, 360)
      {{180, 0, 0}, {0, 180, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("euler " + Show(c.input));
    const glm::vec3 actual = QuatToEuler(EulerToQuat(c.input));
    for (int i = 0; i < 3; ++i) EXPECT_LT(AngleGap(actual[i], c.expected[i]), 1e-3f);
  }
}

TEST(QuatToEuler, ReproducesEveryRotationOfAGrid) {
  // The grid includes x = +-90 and its neighbourhood, where y and z share one degree of freedom.
  for (float x = -180; x <= 180; x += 15) {
    for (float y = -180; y <= 180; y += 30) {
      for (float z = -180; z <= 180; z += 30) {
        // The angles read back may differ from x, y and z, so the rotation is rebuilt from them
        // and compared with q.
        const glm::quat q = EulerToQuat({x, y, z});
        const glm::vec3 euler = QuatToEuler(q);
        ExpectInRange(euler);
        EXPECT_LT(RotationDifference(EulerToQuat(euler), q), 1e-3f)
            << "euler " << Show({x, y, z}) << " read back as " << Show(euler);
      }
    }
  }
}

TEST(QuatToEuler, GimbalLockPutsTheTurnInY) {
  struct Case {
    glm::vec3 input;
    float expectedX;
  };
  // At x = 90 the rotation depends on y - z alone, so {90, 70, 20} equals {90, 50, 0}. At x = 270
  // it depends on y + z, so {270, 10, 25} equals {270, 35, 0}.
  const std::vector<Case> cases{
      {{90, 30, 0}, 90},  {{90, 0, 40}, 90},    {{90, 70, 20}, 90},
      {{-90, 30, 0}, 270}, {{270, 10, 25}, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("euler " + Show(c.input));
    const glm::quat q = EulerToQuat(c.input);
    const glm::vec3 euler = QuatToEuler(q);
    EXPECT_LT(AngleGap(euler.x, c.expectedX), 1e-3f);
    // An exact comparison: z has to be set to zero at the pole, not merely come out small.
    EXPECT_EQ(euler.z, 0.0f);
    EXPECT_LT(RotationDifference(EulerToQuat(euler), q), 1e-3f);
  }
}

TEST(QuatToEuler, NearGimbalLockStaysAccurate) {
  for (const float x : {89.9f, 89.99f, 89.999f, 90.001f, 90.01f, 269.99f, 270.01f}) {
    const glm::quat q = EulerToQuat({x, 35, 50});
    // Close to the pole a rounding error in q can swing y and z widely in opposite ways while the
    // rotation hardly moves, so the angles themselves are not compared.
    EXPECT_LT(RotationDifference(EulerToQuat(QuatToEuler(q)), q), 1e-3f) << "x " << x;
  }
}

TEST(QuatToEuler, IgnoresTheQuaternionsLength) {
  const glm::quat q = EulerToQuat({20, 40, 60});
  const glm::vec3 expected = QuatToEuler(q);
  for (const float scale : {0.01f, 3.7f, 1000.0f}) {
    // The angles 20, 40 and 60 lie far from the wrap at 360, so a plain vector comparison is
    // enough here.
    ExpectVecNear(QuatToEuler(q * scale), expected, 1e-3f);
  }
  // A zero quaternion has no direction to normalise; the expected answer is zero angles, not NaN.
  ExpectVecNear(QuatToEuler(glm::quat(0, 0, 0, 0)), glm::vec3(0.0f));
}

TEST(LookRotation, TurnsForwardOntoTheDirectionWithUpNearTheHint) {
  struct Case {
    glm::vec3 forward;
    glm::vec3 up;
  };
  const std::vector<Case> cases{
      {kX, kY}, {-kZ, kY}, {{1, 1, 0}, kY}, {{0.3f, -2, 5}, kY}, {kZ, kX}, {{2, 0, 0}, {0, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("forward " + Show(c.forward) + ", up " + Show(c.up));
    const glm::quat q = LookRotation(c.forward, c.up);
    // For forward (1, 1, 0) and hint +Y, f is (0.707, 0.707, 0). Taking the forward part (0.5,
    // 0.5, 0) from the hint leaves (-0.5, 0.5, 0), so up becomes (-0.707, 0.707, 0).
    const glm::vec3 f = glm::normalize(c.forward);
    ExpectVecNear(q * kZ, f);
    // Up is the hint with its forward part removed.
    ExpectVecNear(q * kY, glm::normalize(c.up - f * glm::dot(c.up, f)));
  }
}

TEST(LookRotation, MatchesTheYawOfEulerAngles) {
  EXPECT_LT(RotationDifference(LookRotation(kX), EulerToQuat({0, 90, 0})), 1e-4f);
  // Many rotations look straight down. This picks the one with no yaw, whose up direction ends on
  // +Z.
  EXPECT_LT(RotationDifference(LookRotation(-kY), EulerToQuat({90, 0, 0})), 1e-4f);
}

TEST(LookRotation, DegenerateInputs) {
  EXPECT_LT(RotationDifference(LookRotation(glm::vec3(0.0f)), glm::identity<glm::quat>()), 1e-6f);
  // With forward along the hint, nothing decides the roll. The test therefore asks for a unit
  // quaternion and the right forward, and leaves the roll open.
  for (const glm::vec3 forward : {kY, -kY, glm::vec3(0, 3, 0)}) {
    SCOPED_TRACE("forward " + Show(forward));
    const glm::quat q = LookRotation(forward, kY);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    ExpectVecNear(q * kZ, glm::normalize(forward));
  }
  ExpectVecNear(LookRotation(kX, glm::vec3(0.0f)) * kZ, kX);
}

TEST(AngleAxis, RotatesAboutTheNormalisedAxis) {
  ExpectVecNear(AngleAxis(90, {0, 5, 0}) * kZ, kX);
  ExpectVecNear(AngleAxis(-90, kX) * kZ, kY);
  // A zero axis cannot be normalised, so it has to give no rotation whatever the angle.
  EXPECT_LT(RotationDifference(AngleAxis(45, glm::vec3(0.0f)), glm::identity<glm::quat>()), 1e-6f);
}

TEST(QuatAngle, MeasuresTheRotationBetween) {
  const glm::quat identity = glm::identity<glm::quat>();
  const glm::quat q = EulerToQuat({10, 20, 30});
  EXPECT_NEAR(Angle(identity, AngleAxis(30, kY)), 30.0f, 1e-4f);
  EXPECT_NEAR(Angle(identity, AngleAxis(180, kX)), 180.0f, 1e-4f);
  // A turn of 270 one way is 90 the other way, and the shorter one is reported.
  EXPECT_NEAR(Angle(identity, AngleAxis(270, kX)), 90.0f, 1e-3f);
  // The cosine of half this angle differs from 1 by about 4e-9, less than a float can show near 1.
  // Taking acos of it would give 0 and miss the tolerance.
  EXPECT_NEAR(Angle(q, q * AngleAxis(0.01f, kY)), 0.01f, 1e-4f);  // small angles stay exact
  EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-4f);  // q and -q are the same rotation
  EXPECT_NEAR(Angle(q * 4.0f, q * AngleAxis(50, kZ)), 50.0f, 1e-3f);
}

TEST(RotateTowards, StepsByAtMostTheLimit) {
  const glm::quat from = glm::identity<glm::quat>();
  const glm::quat to = AngleAxis(90, kY);
  const glm::quat step = RotateTowards(from, to, 30);
  EXPECT_NEAR(Angle(from, step), 30.0f, 1e-3f);
  EXPECT_NEAR(Angle(step, to), 60.0f, 1e-3f);
  // A limit of 200 exceeds the 90 degrees left, so the step must stop on the target and not swing
  // past it.
  EXPECT_LT(RotationDifference(RotateTowards(from, to, 200), to), 1e-4f);
  EXPECT_LT(RotationDifference(RotateTowards(from, to, 0), from), 1e-4f);
}

TEST(FromToRotation, TurnsOneDirectionOntoTheOtherTheShortestWay) {
  struct Case {
    glm::vec3 from;
    glm::vec3 to;
  };
  // For exact opposites, any axis at right angles to the start gives a half turn, so the checks
  // below do not name an axis.
  const std::vector<Case> cases{
      {kX, kY},   {kZ, {1, 1, 1}}, {{0, 0, 2}, {0, 0, 7}}, {{1, 2, 3}, {-3, 0.5f, 2}},
      {kZ, -kZ},  {kX, -kX},       {kY, -kY},              {{1, 2, 3}, {-1, -2, -3}},
      // Nearly opposite directions, where 1 + cos has few digits left.
      {kX, {-1, 1e-4f, 0}},      {kZ, {1e-3f, 0, -1}},    {{1, 2, 3}, {-1, -2, -3.001f}},
      {kY, {0.02f, -1, 0.01f}},  {kX, {-1, 0.003f, 0.002f}}, {{3, -1, 2}, {-3, 1.01f, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + Show(c.from) + " to " + Show(c.to));
    const glm::quat q = FromToRotation(c.from, c.to);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    ExpectVecNear(q * glm::normalize(c.from), glm::normalize(c.to), 1e-5f);
    // Landing on the target is not enough, as an extra twist about it would still land there.
    // Requiring the whole turn to equal the angle between the vectors rules that out.
    EXPECT_NEAR(Angle(glm::identity<glm::quat>(), q), Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_LT(RotationDifference(FromToRotation(glm::vec3(0.0f), kX), glm::identity<glm::quat>()),
            1e-6f);
}

TEST(Slerp, InterpolatesAlongTheShorterArcWithClampedT) {
  const glm::quat a = glm::identity<glm::quat>();
  const glm::quat b = AngleAxis(90, kY);
  EXPECT_LT(RotationDifference(Slerp(a, b, 0.5f), AngleAxis(45, kY)), 1e-3f);
  // -b is the same rotation as b but lies on the far side of the quaternion sphere. Without a sign
  // flip, the halfway point would be -135 degrees instead of 45.
  EXPECT_LT(RotationDifference(Slerp(a, -b, 0.5f), AngleAxis(45, kY)), 1e-3f);
  EXPECT_LT(RotationDifference(Slerp(a, b, 2.0f), b), 1e-3f);
  EXPECT_LT(RotationDifference(Slerp(a, b, -1.0f), a), 1e-3f);
  EXPECT_LT(RotationDifference(SlerpUnclamped(a, b, 2.0f), AngleAxis(180, kY)), 1e-3f);
  // The input has length 3, so a plain blend would not come out at unit length.
  EXPECT_NEAR(glm::length(Slerp(a * 3.0f, b, 0.3f)), 1.0f, 1e-5f);
}

// The call is evaluated while the table is being built, so the text is the only record of its
// arguments when a case fails.
struct ScalarCase {
  const char* expression;
  float actual;
  float expected;
};

// DeltaAngle stays in (-180, 180], so both half turns read as +180. The angle functions add that
// difference to the start without wrapping: LerpAngle(350, 10, 0.5) is 350 + 20 / 2 = 360, and
// LerpAngle(0, 270, 3) clamps t to 1 and gives -90.
TEST(Mathf, ScalarHelpers) {
  using namespace mathf;
  // Repeat must stay below its length: -1e-9 + 360 rounds to 360 in a float, so 0 is expected
  // instead. PingPong runs with a period of twice the length, so for length 2, 3 folds back to 4 -
  // 3 = 1 and 5.5 becomes 5.5 - 4 = 1.5.
  const std::vector<ScalarCase> cases{
      {"Clamp(5, 0, 3)", Clamp(5.0f, 0.0f, 3.0f), 3},
      {"Clamp(-1, 0, 3)", Clamp(-1.0f, 0.0f, 3.0f), 0},
      {"Clamp(7, 0, 3) int", static_cast<float>(Clamp(7, 0, 3)), 3},
      {"Clamp01(1.5)", Clamp01(1.5f), 1},
      {"Lerp(0, 10, 1.5)", Lerp(0, 10, 1.5f), 10},
      {"Lerp(0, 10, -1)", Lerp(0, 10, -1), 0},
      {"Lerp(2, 4, 0.25)", Lerp(2, 4, 0.25f), 2.5f},
      {"LerpUnclamped(0, 10, 1.5)", LerpUnclamped(0, 10, 1.5f), 15},
      {"InverseLerp(10, 20, 15)", InverseLerp(10, 20, 15), 0.5f},
      {"InverseLerp(10, 20, 25)", InverseLerp(10, 20, 25), 1},
      {"InverseLerp(20, 10, 12)", InverseLerp(20, 10, 12), 0.8f},
      {"InverseLerp(5, 5, 5)", InverseLerp(5, 5, 5), 0},
      {"MoveTowards(0, 10, 3)", MoveTowards(0, 10, 3), 3},
      {"MoveTowards(9, 10, 3)", MoveTowards(9, 10, 3), 10},
      {"MoveTowards(0, -10, 3)", MoveTowards(0, -10, 3), -3},
      {"DeltaAngle(0, 90)", DeltaAngle(0, 90), 90},
      {"DeltaAngle(0, 270)", DeltaAngle(0, 270), -90},
      {"DeltaAngle(0, 180)", DeltaAngle(0, 180), 180},
      {"DeltaAngle(180, 0)", DeltaAngle(180, 0), 180},
      {"DeltaAngle(0, -180)", DeltaAngle(0, -180), 180},
      {"DeltaAngle(350, 10)", DeltaAngle(350, 10), 20},
      {"DeltaAngle(10, 370)", DeltaAngle(10, 370), 0},
      {"DeltaAngle(720, -30)", DeltaAngle(720, -30), -30},
      {"MoveTowardsAngle(350, 10, 5)", MoveTowardsAngle(350, 10, 5), 355},
      {"MoveTowardsAngle(350, 10, 30)", MoveTowardsAngle(350, 10, 30), 10},
      {"MoveTowardsAngle(10, 350, 5)", MoveTowardsAngle(10, 350, 5), 5},
      {"LerpAngle(350, 10, 0.5)", LerpAngle(350, 10, 0.5f), 360},
      {"LerpAngle(0, 270, 0.5)", LerpAngle(0, 270, 0.5f), -45},
      {"LerpAngle(0, 270, 3)", LerpAngle(0, 270, 3), -90},
      {"Repeat(370, 360)", Repeat(370, 360), 10},
      {"Repeat(-10, 360)", Repeat(-10, 360), 350},
      {"Repeat(360, 360)", Repeat(360, 360), 0},
      {"Repeat(-1e-9, 360)", Repeat(-1e-9f, 360), 0},
      {"Repeat(1e6 + 0.5, 1)", Repeat(1e6f + 0.5f, 1), 0.5f},
      {"Repeat(5, 0)", Repeat(5, 0), 0},
      {"PingPong(1, 2)", PingPong(1, 2), 1},
      {"PingPong(3, 2)", PingPong(3, 2), 1},
      {"PingPong(4, 2)", PingPong(4, 2), 0},
      {"PingPong(5.5, 2)", PingPong(5.5f, 2), 1.5f},
      {"PingPong(-1, 2)", PingPong(-1, 2), 1},
      {"Sign(0)", Sign(0), 1},
      {"Sign(-0)", Sign(-0.0f), 1},
      {"Sign(-2)", Sign(-2), -1},
  };
  for (const ScalarCase& c : cases) {
    EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.expression;
  }
}

// The tolerance grows with the values: 0.5 is accepted at a million, while 0.00001 is too much at
// 1. Next to zero it shrinks so far that even 1e-30 counts as different.
TEST(Mathf, Approximately) {
  using mathf::Approximately;
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

// Keeps value and velocity between calls, so a second Run continues the motion where the first one
// stopped.
struct Spring1D {
  float value = 0.0f;
  float velocity = 0.0f;

  void Run(float target, float smoothTime, float seconds, float dt,
           float maxSpeed = mathf::kInfinity) {
    // Stopping half a step early keeps rounding in t from adding a step. With 0.5 seconds at 1/60,
    // t may sum to slightly under 0.5 after 30 steps, and a plain t < seconds would then run a
    // 31st.
    for (float t = 0; t < seconds - dt / 2; t += dt) {
      value = mathf::SmoothDamp(value, target, velocity, smoothTime, dt, maxSpeed);
    }
  }
};

TEST(SmoothDamp, ArrivesInAboutTheSmoothingTime) {
  Spring1D spring;
  spring.Run(10, 0.5f, 0.5f, 1.0f / 60);
  // A critically damped spring with omega = 2 / smoothTime covers 1 - 3 / e^2 (59%) by then.
  EXPECT_NEAR(spring.value, 10.0f * (1.0f - 3.0f / std::exp(2.0f)), 0.2f);
  spring.Run(10, 0.5f, 3.0f, 1.0f / 60);
  EXPECT_NEAR(spring.value, 10.0f, 1e-2f);
  EXPECT_NEAR(spring.velocity, 0.0f, 1e-1f);
}

TEST(SmoothDamp, NeverPassesTheTarget) {
  float value = 0.0f;
  float velocity = 50.0f;  // already rushing towards the target
  for (int i = 0; i < 600; ++i) {
    value = mathf::SmoothDamp(value, 1.0f, velocity, 0.3f, 1.0f / 60);
    ASSERT_LE(value, 1.0f) << "step " << i;
  }
  Spring1D bigStep;  // one step of a hundred smoothing times lands next to the target
  bigStep.Run(5, 0.1f, 10, 10);
  EXPECT_LE(bigStep.value, 5.0f);
  EXPECT_NEAR(bigStep.value, 5.0f, 1e-3f);
}

TEST(SmoothDamp, CapsTheSpeed) {
  Spring1D spring;
  // At 2 units per second, one second covers at most 2 of the 100 units. The lower bound of 1.5
  // shows that the spring gets near the cap instead of barely moving.
  spring.Run(100, 0.2f, 1.0f, 1.0f / 60, 2.0f);
  EXPECT_LE(spring.value, 2.0f + 1e-3f);
  EXPECT_GT(spring.value, 1.5f);
}

TEST(SmoothDamp, BarelyDependsOnTheFrameRate) {
  Spring1D slow;
  Spring1D fast;
  // Both runs cover the same 0.6 seconds, in 18 steps here and 144 below.
  slow.Run(10, 0.4f, 0.6f, 1.0f / 30);
  fast.Run(10, 0.4f, 0.6f, 1.0f / 240);
  EXPECT_NEAR(slow.value, fast.value, 0.05f);
}

TEST(SmoothDamp, ZeroStepChangesNothing) {
  float velocity = 3.0f;
  // Exact comparisons, so a zero time step must leave both the value and the velocity untouched,
  // with no division by it showing up as NaN.
  EXPECT_EQ(mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
  glm::vec3 velocity3(1.0f);
  ExpectVecNear(mathf::SmoothDamp(kX, kY, velocity3, 0.3f, 0.0f), kX);
}

TEST(SmoothDamp, VectorFollowsTheScalarSpringAlongALine) {
  const glm::vec3 direction = glm::normalize(glm::vec3(1, 2, -2));
  glm::vec3 position(0.0f);
  glm::vec3 velocity(0.0f);
  Spring1D scalar;
  for (int i = 0; i < 90; ++i) {
    // Both springs have a cap of 8. Capping each axis on its own instead of the vector's length
    // could bend the path off the line.
    position = mathf::SmoothDamp(position, direction * 6.0f, velocity, 0.4f, 1.0f / 60, 8.0f);
    scalar.value = mathf::SmoothDamp(scalar.value, 6.0f, scalar.velocity, 0.4f, 1.0f / 60, 8.0f);
    ASSERT_LE(glm::dot(position, direction), 6.0f + 1e-4f);
  }
  ExpectVecNear(position, direction * scalar.value, 1e-3f);
}

TEST(VectorAngle, UnsignedAndSigned) {
  struct Case {
    glm::vec3 from;
    glm::vec3 to;
    float expected;
  };
  // For the 1e-4 case the cosine rounds to 1 in a float, so acos would return 0 instead of about
  // 0.0057 degrees and fail the tolerance.
  const std::vector<Case> cases{
      {kX, kY, 90},
      {kX, -kX, 180},
      {kX, kX * 3.0f, 0},
      {kX, {1, 1, 0}, 45},
      {kX, {1, 1e-4f, 0}, 1e-4f * mathf::kRad2Deg},  // stays accurate close to 0
      {glm::vec3(0.0f), kY, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Angle(c.from, c.to), c.expected, 1e-5f) << Show(c.from) << " to " << Show(c.to);
  }
  EXPECT_NEAR(SignedAngle(kX, kY, kZ), 90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kY, kX, kZ), -90.0f, 1e-4f);
  EXPECT_NEAR(SignedAngle(kX, kY, -kZ), -90.0f, 1e-4f);
  // The sign agrees with AngleAxis about the same axis.
  const glm::vec3 from(1, 0, 2);
  const glm::vec3 to(-2, 0, 0.5f);
  // Both vectors lie in the plane at right angles to +Y, so a turn about +Y by this angle can
  // carry one fully onto the other.
  const float angle = SignedAngle(from, to, kY);
  ExpectVecNear(AngleAxis(angle, kY) * glm::normalize(from), glm::normalize(to), 1e-4f);
}

TEST(VectorHelpers, Table) {
  struct Case {
    const char* expression;
    glm::vec3 actual;
    glm::vec3 expected;
  };
  // Worked from the 3-4-5 triangle: a step of 1 along (3, 4, 0) is a fifth of it, (0.6, 0.8, 0),
  // and a limit of 2 keeps two fifths. The plane normal (0, 2, 0) is not of unit length, so the
  // projection has to divide by its squared length. SafeNormalize treats a length of 1e-6 as zero.
  const std::vector<Case> cases{
      {"MoveTowards part way", MoveTowards({0, 0, 0}, {3, 4, 0}, 1), {0.6f, 0.8f, 0}},
      {"MoveTowards arrives", MoveTowards({0, 0, 0}, {3, 4, 0}, 6), {3, 4, 0}},
      {"MoveTowards already there", MoveTowards(kX, kX, 1), kX},
      {"ProjectOnPlane", ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}},
      {"ProjectOnPlane zero normal", ProjectOnPlane({1, 2, 3}, glm::vec3(0.0f)), {1, 2, 3}},
      {"ClampMagnitude shortens", ClampMagnitude({3, 4, 0}, 2), {1.2f, 1.6f, 0}},
      {"ClampMagnitude keeps", ClampMagnitude({3, 4, 0}, 10), {3, 4, 0}},
      {"SafeNormalize", SafeNormalize({0, 3, 4}), {0, 0.6f, 0.8f}},
      {"SafeNormalize zero", SafeNormalize(glm::vec3(0.0f)), glm::vec3(0.0f)},
      {"SafeNormalize tiny", SafeNormalize({1e-6f, 0, 0}), glm::vec3(0.0f)},
      {"Lerp", Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}},
      {"Lerp clamped", Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    ExpectVecNear(c.actual, c.expected);
  }
  EXPECT_FLOAT_EQ(Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

}  // namespace
}  // namespace platform
