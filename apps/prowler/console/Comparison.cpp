/*
 * Decides whether a value meets a check and words both sides for a report. CheckNamed turns the
 * operator into a Check, Holds applies it to the expected text, and Expectation and OneLine write
 * what was wanted and what was found. Text comparisons rest on Lines, whose result is joined for
 * equality and searched one line at a time for `contains` and `lacks`.
 */
#include "console/Comparison.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "console/WordValue.h"

namespace prowler::console {

namespace {

// The tolerance lets 0.1f, which is about 0.1000000015 as a double, equal a typed 0.1.
bool Near(double a, double b) noexcept { return std::fabs(a - b) <= kTolerance; }

// `actual` points at the first of `count` floats in a row. Text that is not numbers, or holds
// another count of them, is unequal and not an error.
bool ComponentsNear(const float* actual, std::size_t count, std::string_view expected) {
  std::optional<std::vector<double>> numbers = ParseNumbers(expected);
  if (!numbers || numbers->size() != count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!Near(actual[i], (*numbers)[i])) return false;
  return true;
}

bool Equal(const platform::Value& actual, std::string_view expected) {
  using platform::ValueKind;
  switch (actual.kind()) {
    case ValueKind::Int:
    case ValueKind::Float: {
      double number = 0.0;
      std::optional<double> wanted = ParseNumber(expected);
      return wanted && actual.ToNumber(number) && Near(number, *wanted);
    }
    case ValueKind::Vec3: return ComponentsNear(&actual.As<glm::vec3>()->x, 3, expected);
    case ValueKind::Color: return ComponentsNear(&actual.As<platform::Color>()->x, 4, expected);
    default: break;
  }
  // A value of several lines equals the lines joined by " | ", as a failed check shows it.
  std::vector<std::string> lines = Lines(actual);
  if (lines.size() < 2) return actual.ToString() == expected;
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? " | " : "") + lines[i];
  return joined == expected;
}

// An empty text is found in any line, but a list without elements has no line at all, so
// `contains` fails for it and `lacks` holds.
bool AnyLineHolds(const platform::Value& actual, std::string_view text) {
  std::vector<std::string> lines = Lines(actual);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Adds at least one line: empty text gives one empty line, and an `a` followed by a line end gives
// `a` and an empty line.
void SplitInto(const std::string& text, std::vector<std::string>& out) {
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  out.push_back(text.substr(start));
}

}  // namespace

// Expressions also use this to tell an optional word from an operator, so a word added here can no
// longer be taken as an optional one.
std::optional<Check> CheckNamed(std::string_view word) {
  if (word == "=") return Check::Equal;
  if (word == "!=") return Check::NotEqual;
  if (word == "contains") return Check::Contains;
  if (word == "lacks") return Check::Lacks;
  return std::nullopt;
}

bool Holds(const platform::Value& actual, Check check, std::string_view expected) {
  switch (check) {
    case Check::Equal: return Equal(actual, expected);
    case Check::NotEqual: return !Equal(actual, expected);
    case Check::Contains: return AnyLineHolds(actual, expected);
    case Check::Lacks: return !AnyLineHolds(actual, expected);
  }
  return false;
}

std::vector<std::string> Lines(const platform::Value& value) {
  std::vector<std::string> out;
  if (const auto* list = value.As<platform::ValueList>()) {
    for (const platform::Value& item : *list) SplitInto(item.ToString(), out);
  } else {
    SplitInto(value.ToString(), out);
  }
  return out;
}

std::string OneLine(const platform::Value& value) {
  std::string out;
  std::vector<std::string> lines = Lines(value);
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? " | " : "") + lines[i];
  return out.empty() ? "\"\"" : out;
}

std::string Expectation(Check check, std::string_view expected) {
  std::string shown = expected.empty() ? "\"\"" : std::string(expected);
  switch (check) {
    case Check::Equal: return shown;
    case Check::NotEqual: return "!= " + shown;
    case Check::Contains: return "contains " + shown;
    case Check::Lacks: return "lacks " + shown;
  }
  return shown;
}

}  // namespace prowler::console
