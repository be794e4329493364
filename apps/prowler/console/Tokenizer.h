#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace prowler::console {

// One line of the scenario language split into words.
struct TokenizedLine {
  std::vector<std::string> words;  // empty for a blank or comment line
  std::string error;               // what is wrong with the quoting; empty when the line is fine
};

// Splits a line into words at blanks (spaces and tabs). A double-quoted stretch belongs to its word
// with its blanks; inside quotes `\"` is a quote and `\\` a backslash, and any other backslash is
// an error. Outside quotes every character but a blank or quote is taken as written. A line whose
// first word begins with `#` is a comment and has no words.
[[nodiscard]] TokenizedLine Tokenize(std::string_view line);

}  // namespace prowler::console
