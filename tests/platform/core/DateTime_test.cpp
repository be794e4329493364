/*
 * Checks the calendar date-time value through tables of inputs and expected results: reading and
 * writing text, calendar rules, conversion to epoch seconds, arithmetic and ordering. Conversions
 * are run in both directions where an inverse exists, so an error on one side shows as a mismatch.
 * The cases gather at the edges where a carry or a leap rule matters, such as month ends, 29
 * February, midnight and the instants before 1970.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Sets no nanoseconds and checks nothing; cases that need a fraction list all seven fields in
// braces instead.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return {year, month, day, hour, minute, second};
}

TEST(DateTime, ParsesEveryAcceptedForm) {
  struct Case {
    std::string text;
    DateTime expected;
  };
  // In the 12-hour form 12 AM becomes hour 0, 12 PM stays 12, and 11 PM becomes 23. The slash
  // forms also take one-digit months, days and hours, and without AM or PM the hour is read as
  // 24-hour time.
  const std::vector<Case> cases{
      {"2026-01-31T23:59:07", At(2026, 1, 31, 23, 59, 7)},
      {"2026-01-31 23:59:07", At(2026, 1, 31, 23, 59, 7)},
      {"2026-01-31", At(2026, 1, 31)},
      {"01/31/2026 23:59:07", At(2026, 1, 31, 23, 59, 7)},
      {"1/31/2026 11:59:07 PM", At(2026, 1, 31, 23, 59, 7)},
      {"1/31/2026 12:00:00 AM", At(2026, 1, 31, 0, 0, 0)},
      {"1/31/2026 12:30:00 PM", At(2026, 1, 31, 12, 30, 0)},
      {"2/3/2026 9:05:00 AM", At(2026, 2, 3, 9, 5, 0)},
      {"2/3/2026 9:05:00", At(2026, 2, 3, 9, 5, 0)},
      {"12/25/2025", At(2025, 12, 25)},
      {"2024-02-29T00:00:00", At(2024, 2, 29)},
      {"2000-02-29", At(2000, 2, 29)},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = DateTime::Parse(c.text);
    // Fatal, because the next line dereferences the optional, which is undefined when it is empty.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << parsed->ToString();
  }
}

TEST(DateTime, RejectsMalformedTextAndImpossibleDates) {
  // Parse must match the whole text: surrounding spaces, a zone suffix, missing seconds or a
  // lower-case pm are refused rather than skipped. Year 0 is refused too.
  const std::vector<std::string> texts{
      "",
      "garbage",
      "2026-13-01",
      "2026-00-10",
      "2026-04-31",
      "2025-02-29",             // not a leap year
      "1900-02-29",             // centuries are leap years only every 400 years
      "2026-01-01T24:00:00",
      "2026-01-01T12:60:00",
      "2026-01-01T12:00:60",
      "2026-1-01",              // the ISO form has fixed widths
      "2026-01-01T12:00",
      "2026-01-01T12:00:00Z",
      " 2026-01-01",
      "2026-01-01 ",
      "2026-01-01X12:00:00",
      "13/01/2026",             // month first
      "1/31/26",
      "1/31/2026 13:00:00 PM",  // a 12-hour time runs 1..12
      "1/31/2026 0:00:00 AM",
      "1/31/2026 11:00:00 pm",
      "0000-01-01",
  };
  for (const std::string& text : texts) {
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(DateTime, ToStringIsIsoAndParsesBack) {
  // One-digit fields show the zero padding that the fixed-width ISO form needs to be read back.
  const DateTime value = At(2026, 3, 4, 5, 6, 7);
  EXPECT_EQ(value.ToString(), "2026-03-04T05:06:07");
  EXPECT_EQ(DateTime::Parse(value.ToString()), value);
  EXPECT_EQ(At(987, 1, 2).ToString(), "0987-01-02T00:00:00");
}

TEST(DateTime, FormatReplacesTokensAndCopiesTheRest) {
  const DateTime value = At(2026, 3, 4, 15, 6, 7);
  EXPECT_EQ(value.Format("dd/MM/yyyy HH:mm:ss"), "04/03/2026 15:06:07");
  // Tokens are case-sensitive: MM gives the month 03, while mm gives the minute 06.
  EXPECT_EQ(value.Format("yyyyMMdd-HHmm"), "20260304-1506");
  // A letter outside a full token is copied, so the single y, M and d stay, as does the word Day.
  EXPECT_EQ(value.Format("Day dd, y M d"), "Day 04, y M d");
  EXPECT_EQ(value.Format(""), "");
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2026));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
  // A month out of range yields a length of 0, not an error.
  EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
  EXPECT_FALSE(DateTime::IsValidDate(2026, 6, 31));
  // Nanoseconds end at 999,999,999; a full second must be carried into the seconds field.
  EXPECT_FALSE((DateTime{2026, 1, 1, 0, 0, 0, 1'000'000'000}).IsValid());
}

TEST(DateTime, EpochSecondsMatchKnownInstants) {
  struct Case {
    DateTime value;
    std::int64_t seconds;
  };
  // The rows include a negative count just before 1970, the day after the leap day of 2000, and
  // 2^31, which no longer fits a signed 32-bit integer.
  const std::vector<Case> cases{
      {At(1970, 1, 1), 0},
      {At(1969, 12, 31, 23, 59, 59), -1},
      {At(2000, 3, 1), 951'868'800},
      {At(2026, 1, 1, 12, 0, 0), 1'767'268'800},
      {At(2038, 1, 19, 3, 14, 8), 2'147'483'648},
      {At(1, 1, 1), -62'135'596'800},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.EpochSeconds(), c.seconds) << c.value.ToString();
    EXPECT_EQ(DateTime::FromEpochSeconds(c.seconds), c.value) << c.seconds;
  }
}

TEST(DateTime, AddSecondsCrossesDaysMonthsAndYears) {
  struct Case {
    DateTime start;
    double seconds;
    DateTime expected;
  };
  // A day is 86,400 s: added to 28 February 2024 it lands on the leap day, while 365 days from 1
  // January 2026 reach the next New Year exactly.
  const std::vector<Case> cases{
      {At(2026, 1, 31, 23, 59, 30), 45, At(2026, 2, 1, 0, 0, 15)},
      {At(2025, 12, 31, 23, 59, 59), 1, At(2026, 1, 1)},
      {At(2024, 2, 28, 12, 0, 0), 86'400, At(2024, 2, 29, 12, 0, 0)},
      {At(2026, 3, 1), -1, At(2026, 2, 28, 23, 59, 59)},
      {At(2026, 1, 1), 365.0 * 86'400, At(2027, 1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.start.AddSeconds(c.seconds), c.expected)
        << c.start.ToString() << " + " << c.seconds << " s";
  }
}

TEST(DateTime, AddSecondsKeepsFractions) {
  const DateTime start = At(2026, 1, 1, 12, 0, 0);
  // 0.75 + 0.5 = 1.25, so the fraction carries one second and leaves 250,000,000 ns.
  const DateTime later = start.AddSeconds(0.75).AddSeconds(0.5);
  EXPECT_EQ(later, (DateTime{2026, 1, 1, 12, 0, 1, 250'000'000}));
  // Going back borrows from the seconds: the nanosecond field stays positive, at 750,000,000 in
  // second 59.
  EXPECT_EQ(start.AddSeconds(-0.25), (DateTime{2026, 1, 1, 11, 59, 59, 750'000'000}));
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(start, later), 1.25);
  EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(later, start), -1.25);
}

TEST(DateTime, AddDaysKeepsTheTimeOfDay) {
  EXPECT_EQ(At(2024, 2, 28, 8, 30, 0).AddDays(1), At(2024, 2, 29, 8, 30, 0));
  EXPECT_EQ(At(2026, 2, 28, 8, 30, 0).AddDays(1), At(2026, 3, 1, 8, 30, 0));
  EXPECT_EQ(At(2026, 1, 1).AddDays(-1), At(2025, 12, 31));
  // The ten-year trip crosses the leap days of 2028 and 2032 both ways.
  EXPECT_EQ(At(2026, 1, 1).AddDays(3650).AddDays(-3650), At(2026, 1, 1));
}

TEST(DateTime, DateAndDaysBetweenCompareCalendarDays) {
  const DateTime lastClaim = At(2026, 1, 31, 23, 59, 0);
  const DateTime now = At(2026, 2, 1, 0, 1, 0);
  EXPECT_EQ(lastClaim.Date(), At(2026, 1, 31));
  EXPECT_LT(lastClaim.Date(), now.Date());
  // Two minutes apart, yet one day: the count compares dates, not elapsed time. Nearly 24 hours
  // within one date count as 0 below.
  EXPECT_EQ(DateTime::DaysBetween(lastClaim, now), 1);
  EXPECT_EQ(DateTime::DaysBetween(now, lastClaim), -1);
  EXPECT_EQ(DateTime::DaysBetween(At(2026, 2, 1), At(2026, 2, 1, 23, 59, 59)), 0);
  EXPECT_EQ(DateTime::DaysBetween(At(2024, 1, 1), At(2025, 1, 1)), 366);
}

TEST(DateTime, ComparisonsFollowTime) {
  // The entry with 5 ns differs from its predecessor in nothing else, so ordering must look at the
  // nanoseconds too.
  const std::vector<DateTime> ascending{
      At(2025, 12, 31, 23, 59, 59), At(2026, 1, 1),       At(2026, 1, 1, 0, 0, 1),
      {2026, 1, 1, 0, 0, 1, 5},     At(2026, 1, 1, 0, 1), At(2026, 2, 1),
  };
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_LT(ascending[i], ascending[i + 1]) << i;
    // As nanoseconds since 1970 these dates are near 1.8e18, within the 64-bit limit of about
    // 9.2e18.
    EXPECT_LT(ascending[i].EpochSeconds() * 1'000'000'000LL + ascending[i].nanosecond,
              ascending[i + 1].EpochSeconds() * 1'000'000'000LL + ascending[i + 1].nanosecond);
  }
}

}  // namespace
}  // namespace platform
