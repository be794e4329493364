/*
 * Checks that a seeded random source repeats its sequence, derives its numbers from the raw
 * Mersenne Twister outputs by fixed arithmetic, and keeps ranges, disc, ball and sphere draws in
 * bounds and evenly spread. Every test builds its own Random from fixed seeds, so results do not
 * depend on test order. The statistical tests reduce many draws to a count, a mean or a chi-square
 * value and compare that with a loose bound.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace platform {
namespace {

// For a share of 0.25 the standard deviation over this many draws is about 0.0014, so the
// tolerance of 0.01 used below is roughly seven deviations wide.
constexpr int kDraws = 100'000;

TEST(Random, SameSeedSameSequence) {
  Random a(42);
  Random b(42);
  Random other(43);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const float value = a.Value();
    EXPECT_EQ(value, b.Value());
    EXPECT_EQ(a.Range(-5, 17), b.Range(-5, 17));
    EXPECT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
    if (value != other.Value()) ++differences;
  }
  // A few equal values may turn up by chance, so ten matches in a thousand are not quite tolerated
  // but nine are.
  EXPECT_GT(differences, 990);
}

TEST(Random, SeedRestartsTheSequence) {
  Random random(7);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.Range(-3.0f, 3.0f));
  // Moves the engine off the first sequence, so that seeding with 7 again has to reset the state
  // and not merely carry on.
  random.Seed(99);
  (void)random.Value();
  random.Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Range(-3.0f, 3.0f), first[i]) << "draw " << i;
}

// The standard fixes the first outputs of the Mersenne Twister seeded with 5489; the
// distributions must be computed from them the same way by every build.
TEST(Random, DrawsFollowTheStandardEngineSequence) {
  constexpr std::array<std::uint32_t, 3> kRawBits{3499211612u, 581869302u, 3890346734u};
  Random random(5489);
  for (const std::uint32_t bits : kRawBits) {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable:
    // 3499211612 >> 8 is 13668795, which gives about 0.8147.
    EXPECT_EQ(random.Value(), static_cast<float>(bits >> 8) / 16777215.0f);
  }
  random.Seed(5489);
  EXPECT_EQ(random.Range(0, 10), static_cast<int>(kRawBits[0] % 10));
  // Each integer draw uses up one raw output. The first ends in 2, so Range(0, 10) gives 2; the
  // second is divisible by 7, so this gives 100.
  EXPECT_EQ(random.Range(100, 107), 100 + static_cast<int>(kRawBits[1] % 7));
}

TEST(Random, IntRangeStaysInBoundsAndReachesEveryValue) {
  struct Case {
    int min;
    int maxExclusive;
  };
  const std::vector<Case> cases{{0, 10}, {-3, -1}, {-5, 5}, {7, 8}, {1'000'000, 1'000'013}};
  Random random(1);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 10'000; ++i) {
      const int value = random.Range(c.min, c.maxExclusive);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.maxExclusive);
      seen.insert(value);
    }
    // With all draws in bounds, the count of distinct values equals the width only if none was
    // missed: {-3, -1} must give 2.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.maxExclusive - c.min))
        << "[" << c.min << ", " << c.maxExclusive << ")";
  }
}

TEST(Random, IntRangeEdgeCases) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed range yields its lower argument.
  EXPECT_EQ(random.Range(5, 3), 5);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 100; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);  // a span of 2^32 - 1
    ASSERT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeIncludesBothBounds) {
  struct Case {
    float min;
    float max;
  };
  const std::vector<Case> cases{{0, 1}, {-2.5f, -0.5f}, {-1e30f, 1e30f}, {4, 2}, {1.5f, 1.5f}};
  Random random(11);
  for (const Case& c : cases) {
    const float low = std::min(c.min, c.max);
    const float high = std::max(c.min, c.max);
    // Both trackers start at the opposite end, so the first draw already moves them. For {1.5,
    // 1.5} the width is 0 and both must equal 1.5.
    float lowest = high;
    float highest = low;
    for (int i = 0; i < 10'000; ++i) {
      const float value = random.Range(c.min, c.max);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // The draws spread over the whole range.
    EXPECT_LE(lowest, low + (high - low) * 0.01f) << c.min << ".." << c.max;
    EXPECT_GE(highest, high - (high - low) * 0.01f) << c.min << ".." << c.max;
  }
}

// Pearson's statistic over equally likely buckets. With 9 degrees of freedom a fair source
// exceeds 27.9 one time in a thousand; the bound below is far beyond that.
template <typename Draw>
double ChiSquare(int buckets, Draw draw) {
  std::vector<int> counts(buckets, 0);
  for (int i = 0; i < kDraws; ++i) ++counts[draw()];
  const double expected = static_cast<double>(kDraws) / buckets;
  double statistic = 0.0;
  for (const int count : counts) statistic += (count - expected) * (count - expected) / expected;
  return statistic;
}

TEST(Random, DrawsAreRoughlyUniform) {
  Random random(2024);
  EXPECT_LT(ChiSquare(10, [&] { return random.Range(0, 10); }), 40.0);
  // Value() can be exactly 1.0, which would index bucket 10; the clamp puts it in bucket 9.
  EXPECT_LT(ChiSquare(10, [&] { return std::min(9, static_cast<int>(random.Value() * 10)); }),
            40.0);
}

TEST(Random, PointsInsideTheUnitBallAndDisc) {
  Random random(5);
  int innerBall = 0;
  int innerDisc = 0;
  glm::vec3 sum(0.0f);
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec3 p = random.InsideUnitSphere();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    // Squared lengths are compared, so 0.25 stands for radius 0.5.
    innerBall += glm::dot(p, p) <= 0.25f ? 1 : 0;
    sum += p;
    const glm::vec2 q = random.InsideUnitCircle();
    ASSERT_LE(glm::dot(q, q), 1.0f);
    innerDisc += glm::dot(q, q) <= 0.25f ? 1 : 0;
  }
  // Uniform in volume: an eighth of the points lie within radius 0.5; in area, a quarter.
  EXPECT_NEAR(static_cast<double>(innerBall) / kDraws, 0.125, 0.01);
  EXPECT_NEAR(static_cast<double>(innerDisc) / kDraws, 0.25, 0.01);
  EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.01f);
}

TEST(Random, PointsOnTheUnitSphere) {
  Random random(6);
  glm::vec3 sum(0.0f);
  int upperCap = 0;
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec3 p = random.OnUnitSphere();
    ASSERT_NEAR(glm::length(p), 1.0f, 1e-6f);
    sum += p;
    // The area of a cap grows linearly with its height: 0.5 of the full height 2 is a quarter.
    upperCap += p.y > 0.5f ? 1 : 0;
  }
  // Uniform on the surface: the cap above y = 0.5 holds a quarter of the area.
  EXPECT_NEAR(static_cast<double>(upperCap) / kDraws, 0.25, 0.01);
  EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.01f);
}

}  // namespace
}  // namespace platform
