/*
 * Reads the date and time either from the operating system or from a clock moved only by Set and
 * Advance. Each system reading takes a single sample of the time and splits it, so the calendar
 * fields and the nanoseconds belong to the same instant. The manual clock keeps local time as a
 * pair, whole seconds and a binary fraction: Set writes the pair, Advance adds to it, and NowUtc
 * shifts what NowLocal returns.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

constexpr double kNanosecondsPerSecond = 1e9;

struct SystemTime {
  std::time_t seconds = 0;  // since 1970-01-01T00:00:00 UTC
  int nanosecond = 0;
};

SystemTime ReadSystemTime() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Rounding down, not towards zero, keeps the remainder from going negative before 1970: -0.25 s
  // becomes second -1 plus 750,000,000 ns.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
  return {static_cast<std::time_t>(seconds.count()), static_cast<int>(nanoseconds.count())};
}

DateTime FromCalendarTime(const std::tm& time, int nanosecond) {
  DateTime result;
  result.year = time.tm_year + 1900;
  result.month = time.tm_mon + 1;
  result.day = time.tm_mday;
  result.hour = time.tm_hour;
  result.minute = time.tm_min;
  result.second = time.tm_sec > 59 ? 59 : time.tm_sec;  // a leap second reads as :59
  result.nanosecond = nanosecond;
  return result;
}

}  // namespace

DateTime SystemWallClock::NowLocal() const {
  const SystemTime now = ReadSystemTime();
  std::tm calendar{};
  localtime_r(&now.seconds, &calendar);
  return FromCalendarTime(calendar, now.nanosecond);
}

DateTime SystemWallClock::NowUtc() const {
  const SystemTime now = ReadSystemTime();
  std::tm calendar{};
  gmtime_r(&now.seconds, &calendar);
  return FromCalendarTime(calendar, now.nanosecond);
}

DateTime ManualWallClock::NowLocal() const {
  auto nanosecond = std::llround(std::ldexp(static_cast<double>(fraction_), -64) *
                                 kNanosecondsPerSecond);
  std::int64_t seconds = localEpochSeconds_;
  // A fraction just under a full second can round up to 1,000,000,000 ns, which is one more
  // second, not a nanosecond field.
  if (nanosecond == static_cast<long long>(kNanosecondsPerSecond)) {
    nanosecond = 0;
    ++seconds;
  }
  return DateTime::FromEpochSeconds(seconds, static_cast<int>(nanosecond));
}

DateTime ManualWallClock::NowUtc() const {
  const DateTime local = NowLocal();
  return DateTime::FromEpochSeconds(local.EpochSeconds() - utcOffsetMinutes_ * 60LL,
                                    local.nanosecond);
}

void ManualWallClock::Set(const DateTime& local) {
  localEpochSeconds_ = local.EpochSeconds();
  // Half a second, 500,000,000 ns, is stored as 2^63. The nanosecond must be within 0..999,999,999
  // for the result to fit 64 bits.
  fraction_ = static_cast<std::uint64_t>(
      std::ldexp(local.nanosecond / kNanosecondsPerSecond, 64));
}

bool ManualWallClock::Advance(double seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxMove) return false;
  // Rounding down makes a move back a whole step back plus a fraction forward, so the unsigned
  // fraction is only ever added to: -0.25 becomes -1 and +0.75.
  double wholeSeconds = std::floor(seconds);
  double fractionOfSecond = seconds - wholeSeconds;
  if (fractionOfSecond >= 1.0) {  // a tiny negative step rounds up to a whole second
    wholeSeconds += 1.0;
    fractionOfSecond = 0.0;
  }
  const auto fraction = static_cast<std::uint64_t>(std::ldexp(fractionOfSecond, 64));
  const std::uint64_t sum = fraction_ + fraction;
  // The unsigned sum wraps at 2^64, exactly one second, so a sum smaller than before means a
  // second to carry: 0.75 + 0.5 leaves 0.25 and carries 1.
  const bool carry = sum < fraction_;
  fraction_ = sum;
  localEpochSeconds_ += static_cast<std::int64_t>(wholeSeconds) + (carry ? 1 : 0);
  return true;
}

}  // namespace platform
