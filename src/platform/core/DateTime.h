#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A calendar date and time of day in the proleptic Gregorian calendar, without a time zone: the
// clock that produced it says whether it is local time or UTC. Fields are compared in order, so
// comparisons follow time for valid values.
struct DateTime {
  int year = 1970;     // 1..9999
  int month = 1;       // 1..12
  int day = 1;         // 1..DaysInMonth(year, month)
  int hour = 0;        // 0..23
  int minute = 0;      // 0..59
  int second = 0;      // 0..59
  int nanosecond = 0;  // 0..999'999'999

  [[nodiscard]] static bool IsLeapYear(int year) noexcept;
  // 0 for a month outside 1..12.
  [[nodiscard]] static int DaysInMonth(int year, int month) noexcept;
  [[nodiscard]] static bool IsValidDate(int year, int month, int day) noexcept;
  [[nodiscard]] bool IsValid() const noexcept;

  // Reads, with the whole text matching one of:
  //   2026-01-31T23:59:00   2026-01-31 23:59:00   2026-01-31
  //   01/31/2026 23:59:00   1/31/2026 11:59:00 PM   1/31/2026
  // (in the month/day/year forms the month, day and hour may have one or two digits, and a
  // 12-hour time takes AM or PM). Nothing for any other text or for an invalid date or time.
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
  // ISO 8601 without fraction or zone, e.g. "2026-01-31T23:59:00"; Parse reads it back.
  [[nodiscard]] std::string ToString() const;
  // pattern with yyyy, MM, dd, HH, mm, ss replaced by the zero-padded year, month, day, hour
  // (0..23), minute and second; every other character is copied.
  [[nodiscard]] std::string Format(std::string_view pattern) const;

  // Whole seconds since 1970-01-01T00:00:00 on the same clock, and back.
  [[nodiscard]] std::int64_t EpochSeconds() const noexcept;
  [[nodiscard]] static DateTime FromEpochSeconds(std::int64_t seconds, int nanosecond = 0) noexcept;

  // The same day at 00:00:00.
  [[nodiscard]] DateTime Date() const noexcept;
  // Moved by a signed number of seconds, kept to the nanosecond.
  [[nodiscard]] DateTime AddSeconds(double seconds) const noexcept;
  // Moved by whole calendar days, keeping the time of day.
  [[nodiscard]] DateTime AddDays(std::int64_t days) const noexcept;

  // to - from in seconds, with the fraction.
  [[nodiscard]] static double SecondsBetween(const DateTime& from, const DateTime& to) noexcept;
  // Calendar days from from's date to to's date, ignoring the time of day: 23:59 on 31 January
  // to 00:01 on 1 February is 1.
  [[nodiscard]] static std::int64_t DaysBetween(const DateTime& from, const DateTime& to) noexcept;

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace platform
