#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace prowler::console {

// What an `expect` line checks: `=`, `!=`, `contains`, `lacks`.
enum class Check { Equal, NotEqual, Contains, Lacks };

[[nodiscard]] std::optional<Check> CheckNamed(std::string_view word);

// Numbers are equal within kTolerance, vectors and colours component by component, everything
// else as text (a value of several lines as its lines joined by " | "). `contains` holds when some line of the value holds the text, `lacks` when none does.
[[nodiscard]] bool Holds(const platform::Value& actual, Check check, std::string_view expected);
inline constexpr double kTolerance = 1e-4;

// The value's lines: a list's elements one per line, other values as their text split at line ends.
[[nodiscard]] std::vector<std::string> Lines(const platform::Value& value);
// The value on one line for a failure report: lines joined by " | ", nothing as `""`.
[[nodiscard]] std::string OneLine(const platform::Value& value);
// What was expected, as a failure report writes it: `5`, `!= 5`, `contains TEXT`, `lacks TEXT`.
[[nodiscard]] std::string Expectation(Check check, std::string_view expected);

}  // namespace prowler::console
