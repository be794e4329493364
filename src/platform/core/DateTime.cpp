/*
 * Turns calendar fields into a count of days or seconds from 1970-01-01 and back, and reads and
 * writes them as text. Arithmetic goes through that count: a date becomes a day number, the shift
 * is added, and the sum is split into fields again, so month ends and leap years need no cases of
 * their own. Parsing runs a small cursor over the text, tries the two layouts in turn and checks
 * ranges once at the end. The arithmetic does no such check, so its callers should hold valid
 * fields.
 */
#include "platform/core/DateTime.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// Days from 1970-01-01 to the given date, by whole 400-year eras of 146'097 days counted from
// 1 March so that the leap day falls at the end of each year (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms").
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) noexcept {
  // January and February count as the last months of the year before, which puts 29 February at
  // the very end.
  year -= month <= 2 ? 1 : 0;
  // Integer division rounds toward zero; taking off 399 first makes it round down, so year -1
  // falls in era -1 as year 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April
  // (155 / 5), 61 for May (308 / 5).
  const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719'468 is the number of days from 0000-03-01 to 1970-01-01, so 1970-01-01 itself gives 0.
  return era * 146'097 + dayOfEra - 719'468;
}

struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// The inverse of DaysFromCivil: day 0 gives 1970-01-01 and day -1 gives 1969-12-31.
CivilDate CivilFromDays(std::int64_t days) noexcept {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const std::int64_t dayOfEra = days - era * 146'097;
  // Leap days are taken out before dividing by 365. Day 1'460, the leap day that closes year 3,
  // gives (1'460 - 1) / 365 = 3, where a plain division would give 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula above: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157
  // / 153 = 1, April.
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

// Reads a text left to right; every read either consumes what it matched or nothing.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  [[nodiscard]] bool AtEnd() const noexcept { return position_ == text_.size(); }

  // Stops after maxDigits even when more digits follow; the literal expected next then fails to
  // match. Position and value change only on success. Callers ask for at most four digits, so the
  // result cannot overflow.
  bool Number(int minDigits, int maxDigits, int& value) noexcept {
    int digits = 0;
    int result = 0;
    while (digits < maxDigits && position_ + digits < text_.size()) {
      const char c = text_[position_ + digits];
      if (c < '0' || c > '9') break;
      result = result * 10 + (c - '0');
      ++digits;
    }
    if (digits < minDigits) return false;
    position_ += digits;
    value = result;
    return true;
  }

  // substr shortens at the end of the text, so a literal longer than the rest compares unequal.
  // The position never passes the end, so substr does not throw.
  bool Literal(std::string_view literal) noexcept {
    if (text_.substr(position_, literal.size()) != literal) return false;
    position_ += literal.size();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// 23:59:00, the hour with at least minHourDigits of at most two digits.
bool ReadTime(Reader& reader, int minHourDigits, DateTime& result) noexcept {
  // Only digit counts are checked here; a time such as 99:99:99 passes and is turned down by
  // IsValid in Parse. On failure, fields already read stay changed, so callers must drop the
  // result.
  return reader.Number(minHourDigits, 2, result.hour) && reader.Literal(":") &&
         reader.Number(2, 2, result.minute) && reader.Literal(":") &&
         reader.Number(2, 2, result.second);
}

// 2026-01-31, optionally followed by T or a space and 23:59:00.
std::optional<DateTime> ParseIso(std::string_view text) {
  Reader reader(text);
  DateTime result;
  if (!(reader.Number(4, 4, result.year) && reader.Literal("-") &&
        reader.Number(2, 2, result.month) && reader.Literal("-") &&
        reader.Number(2, 2, result.day))) {
    return std::nullopt;
  }
  if (reader.AtEnd()) return result;
  if (!(reader.Literal("T") || reader.Literal(" "))) return std::nullopt;
  // The end check refuses trailing text such as a fraction or a zone letter.
  if (!ReadTime(reader, 2, result) || !reader.AtEnd()) return std::nullopt;
  return result;
}

// 1/31/2026, optionally followed by a space and 23:59:00 or 11:59:00 PM.
std::optional<DateTime> ParseMonthDayYear(std::string_view text) {
  Reader reader(text);
  DateTime result;
  if (!(reader.Number(1, 2, result.month) && reader.Literal("/") &&
        reader.Number(1, 2, result.day) && reader.Literal("/") &&
        reader.Number(4, 4, result.year))) {
    return std::nullopt;
  }
  if (reader.AtEnd()) return result;
  if (!(reader.Literal(" ") && ReadTime(reader, 1, result))) return std::nullopt;
  // Without AM or PM the hour is taken as a 24-hour one.
  if (reader.AtEnd()) return result;
  const bool morning = reader.Literal(" AM");
  if (!(morning || reader.Literal(" PM")) || !reader.AtEnd()) return std::nullopt;
  // Checked before the conversion, which would otherwise turn 13 PM into a valid 13 o'clock.
  if (result.hour < 1 || result.hour > 12) return std::nullopt;
  // 12 AM becomes 0, 12 PM stays 12 and 11 PM becomes 23.
  result.hour = result.hour % 12 + (morning ? 0 : 12);
  return result;
}

// A value wider than the width is written whole, never cut.
void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

bool DateTime::IsLeapYear(int year) noexcept {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) noexcept {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) noexcept {
  // The month needs no test of its own: outside 1..12 DaysInMonth is 0, and no day from 1 up fits.
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool DateTime::IsValid() const noexcept {
  return IsValidDate(year, month, day) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59 && nanosecond >= 0 &&
         nanosecond < kNanosecondsPerSecond;
}

// No text fits both layouts, since one needs "-" after four digits and the other "/" after one or
// two. The range check comes last, so 2026-02-30 is read and then refused.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::optional<DateTime> result = ParseIso(text);
  if (!result) result = ParseMonthDayYear(text);
  if (result && !result->IsValid()) return std::nullopt;
  return result;
}

std::string DateTime::ToString() const { return Format("yyyy-MM-ddTHH:mm:ss"); }

std::string DateTime::Format(std::string_view pattern) const {
  struct Token {
    std::string_view text;
    int DateTime::*field;
    int width;
  };
  // Matching minds the case: MM is the month, mm the minute. A shorter run such as "yyy" is no
  // token and is copied.
  static constexpr std::array<Token, 6> kTokens{{{"yyyy", &DateTime::year, 4},
                                                  {"MM", &DateTime::month, 2},
                                                  {"dd", &DateTime::day, 2},
                                                  {"HH", &DateTime::hour, 2},
                                                  {"mm", &DateTime::minute, 2},
                                                  {"ss", &DateTime::second, 2}}};
  std::string out;
  std::size_t position = 0;
  while (position < pattern.size()) {
    const std::string_view rest = pattern.substr(position);
    const Token* match = nullptr;
    for (const Token& token : kTokens) {
      if (rest.starts_with(token.text)) {
        match = &token;
        break;
      }
    }
    if (match != nullptr) {
      AppendPadded(out, this->*(match->field), match->width);
      position += match->text.size();
    } else {
      out += pattern[position];
      ++position;
    }
  }
  return out;
}

std::int64_t DateTime::EpochSeconds() const noexcept {
  return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3'600 + minute * 60 + second;
}

DateTime DateTime::FromEpochSeconds(std::int64_t seconds, int nanosecond) noexcept {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t secondOfDay = seconds % kSecondsPerDay;
  // Division rounds toward zero, so times before 1970 need a day borrowed: -1 becomes day -1 and
  // second 86'399, which is 1969-12-31 23:59:59.
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  const CivilDate date = CivilFromDays(days);
  DateTime result;
  result.year = date.year;
  result.month = date.month;
  result.day = date.day;
  result.hour = static_cast<int>(secondOfDay / 3'600);
  result.minute = static_cast<int>(secondOfDay / 60 % 60);
  result.second = static_cast<int>(secondOfDay % 60);
  result.nanosecond = nanosecond;
  return result;
}

DateTime DateTime::Date() const noexcept {
  DateTime result;
  result.year = year;
  result.month = month;
  result.day = day;
  return result;
}

DateTime DateTime::AddSeconds(double seconds) const noexcept {
  // Rounding down keeps the fraction from going negative: -0.25 splits into -1 and 0.75, so the
  // nanoseconds below only ever carry forward.
  const double wholeSeconds = std::floor(seconds);
  std::int64_t totalNanoseconds =
      nanosecond + std::llround((seconds - wholeSeconds) * static_cast<double>(kNanosecondsPerSecond));
  std::int64_t epochSeconds = EpochSeconds() + static_cast<std::int64_t>(wholeSeconds);
  // 500'000'000 ns plus 0.75 s makes 1'250'000'000: one second is carried and 250'000'000 ns
  // remain.
  epochSeconds += totalNanoseconds / kNanosecondsPerSecond;
  totalNanoseconds %= kNanosecondsPerSecond;
  return FromEpochSeconds(epochSeconds, static_cast<int>(totalNanoseconds));
}

DateTime DateTime::AddDays(std::int64_t days) const noexcept {
  return FromEpochSeconds(EpochSeconds() + days * kSecondsPerDay, nanosecond);
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) noexcept {
  // The nanosecond part may be negative and corrects the whole seconds: from 10.9 s to 12.1 s is 2
  // - 0.8 = 1.2.
  return static_cast<double>(to.EpochSeconds() - from.EpochSeconds()) +
         static_cast<double>(to.nanosecond - from.nanosecond) / kNanosecondsPerSecond;
}

std::int64_t DateTime::DaysBetween(const DateTime& from, const DateTime& to) noexcept {
  return DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day);
}

}  // namespace platform
