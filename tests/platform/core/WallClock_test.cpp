/*
 * Covers two clocks: a manual one that is set and advanced by hand, and a system one checked
 * against std::time. The manual tests compare whole DateTime values down to the nanosecond, so a
 * rounding slip of a single unit fails them. The system tests can't know the exact time, so they
 * check ranges instead.
 */
#include "platform/core/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

// The seventh field, nanoseconds, is left out and so is zero.
constexpr DateTime kNoon{2026, 1, 1, 12, 0, 0};

TEST(ManualWallClock, StartsAtTheScriptStartTime) {
  const ManualWallClock clock;
  EXPECT_EQ(clock.NowLocal(), kNoon);
  EXPECT_EQ(clock.NowUtc(), kNoon);
}

TEST(ManualWallClock, AdvanceAddsUpFractionsExactly) {
  ManualWallClock clock;
  // 0.25 is exact in binary; the steps of 1/60 and 0.1 further down are not, and they are the
  // harder cases.
  for (int i = 0; i < 4; ++i) clock.Advance(0.25);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 1, 1, 12, 0, 1}));

  clock.Set(kNoon);
  // One step is 16,666,666.67 ns. Rounding each to 16,666,667 would end 1,200 ns late after 3600
  // steps, so the part below a nanosecond has to carry over between calls.
  for (int i = 0; i < 3600; ++i) clock.Advance(1.0 / 60);  // one minute of frames
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 1, 1, 12, 1, 0}));

  clock.Set(kNoon);
  // Ten additions of 0.1 in a double give just under 1, which plain truncation would turn into
  // 999,999,999 ns.
  for (int i = 0; i < 10; ++i) clock.Advance(0.1);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 1, 1, 12, 0, 1}));

  clock.Set(kNoon);
  clock.Advance(0.5);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 1, 1, 12, 0, 0, 500'000'000}));
}

TEST(ManualWallClock, AdvanceCrossesMidnightAndMovesBack) {
  ManualWallClock clock(DateTime{2026, 1, 31, 23, 59, 0});
  clock.Advance(120);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 2, 1, 0, 1, 0}));
  clock.Advance(-0.25);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 2, 1, 0, 0, 59, 750'000'000}));
  // A thousandth of a nanosecond backwards must not pull the reading down to 749,999,999.
  clock.Advance(-1e-12);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 2, 1, 0, 0, 59, 750'000'000}));
}

TEST(ManualWallClock, SetKeepsNanoseconds) {
  ManualWallClock clock;
  const DateTime value{2030, 6, 15, 8, 30, 45, 123'456'789};
  clock.Set(value);
  EXPECT_EQ(clock.NowLocal(), value);
  // 123,456,789 + 876,543,211 is exactly 1,000,000,000 ns, so the fraction carries into second 46.
  clock.Advance(0.876'543'211);
  EXPECT_EQ(clock.NowLocal(), (DateTime{2030, 6, 15, 8, 30, 46}));
}

TEST(ManualWallClock, UtcIsLocalMinusTheOffset) {
  ManualWallClock clock(DateTime{2026, 1, 1, 1, 30, 0});
  // The offset is what local time is ahead of UTC: 01:30 minus 120 minutes is 23:30 in the
  // previous year.
  clock.SetUtcOffsetMinutes(120);
  EXPECT_EQ(clock.NowUtc(), (DateTime{2025, 12, 31, 23, 30, 0}));
  clock.SetUtcOffsetMinutes(-330);
  EXPECT_EQ(clock.NowUtc(), (DateTime{2026, 1, 1, 7, 0, 0}));
  EXPECT_EQ(clock.NowLocal(), (DateTime{2026, 1, 1, 1, 30, 0}));
}

TEST(ManualWallClock, ElapsedUtcSecondsKeepTheirFraction) {
  // The advert delay compares fractional seconds between two UTC readings.
  ManualWallClock clock;
  const DateTime mark = clock.NowUtc();
  clock.Advance(80.0);
  EXPECT_EQ(DateTime::SecondsBetween(mark, clock.NowUtc()), 80.0);
  clock.Advance(0.5);
  EXPECT_EQ(DateTime::SecondsBetween(mark, clock.NowUtc()), 80.5);
}

TEST(SystemWallClock, UtcMatchesTheSystemTime) {
  const SystemWallClock clock;
  // The two std::time readings must enclose NowUtc, since the second may change in between.
  const std::time_t before = std::time(nullptr);
  const DateTime utc = clock.NowUtc();
  const std::time_t after = std::time(nullptr);
  EXPECT_TRUE(utc.IsValid()) << utc.ToString();
  EXPECT_GE(utc.EpochSeconds(), static_cast<std::int64_t>(before));
  EXPECT_LE(utc.EpochSeconds(), static_cast<std::int64_t>(after));
}

TEST(SystemWallClock, LocalDiffersFromUtcByAZoneOffset) {
  const SystemWallClock clock;
  const DateTime local = clock.NowLocal();
  const DateTime utc = clock.NowUtc();
  EXPECT_TRUE(local.IsValid()) << local.ToString();
  // Rounded to whole minutes, the readings may straddle a second. Zones sit within 14 hours of UTC
  // on quarter hours.
  const std::int64_t offsetMinutes =
      std::llround(DateTime::SecondsBetween(utc, local) / 60.0);
  EXPECT_LE(std::llabs(offsetMinutes), 14 * 60);
  EXPECT_EQ(offsetMinutes % 15, 0) << offsetMinutes;
}

}  // namespace
}  // namespace platform
