/*
 * Turns a command's words into typed values and throws CommandError with the offending word in its
 * message, so a handler gets a usable value or does not go on.
 */
#include "console/Arguments.h"

#include <cmath>
#include <fmt/format.h>

#include "console/CommandError.h"
#include "console/WordValue.h"

namespace prowler::console {

double NumberArgument(std::string_view word, std::string_view what) {
  std::optional<double> n = ParseNumber(word);
  if (!n) throw CommandError(fmt::format("{}: expected a number, got \"{}\"", what, word));
  return *n;
}

long long WholeArgument(std::string_view word, std::string_view what, long long min, long long max) {
  std::optional<double> n = ParseNumber(word);
  // A NaN differs from itself and fails the floor test; an infinity fails the range test, so
  // neither reaches the cast.
  if (!n || *n != std::floor(*n) || *n < static_cast<double>(min) || *n > static_cast<double>(max))
    throw CommandError(fmt::format("{}: expected a whole number from {} to {}, got \"{}\"", what, min, max, word));
  return static_cast<long long>(*n);
}

bool DownArgument(std::string_view word) {
  if (word == "down") return true;
  if (word == "up") return false;
  throw CommandError(fmt::format("expected down or up, got \"{}\"", word));
}

}  // namespace prowler::console
