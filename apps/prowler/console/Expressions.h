#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Session.h"

namespace prowler::console {

// An expression evaluated: its value and how many words it took.
struct Evaluation {
  platform::Value value;
  std::size_t words = 0;
};

// Evaluates the expression at the front of `words` (`text Canvas/Title`, `count tag Enemy`,
// `time`, ...); the words after it are left to the caller. Throws CommandError for an unknown
// expression, missing words or anything it names that is not there.
[[nodiscard]] Evaluation Evaluate(Session& session, std::span<const std::string> words);

// The first words of every expression, each once, for hints and completion.
[[nodiscard]] std::vector<std::string> ExpressionNames();
// The forms of the expressions whose first word is `name` (every one for an empty name).
[[nodiscard]] std::vector<std::string> ExpressionForms(std::string_view name);

}  // namespace prowler::console
