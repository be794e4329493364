#pragma once

#include <string_view>

namespace prowler::console {

// Command arguments read as plain numbers and switches; each throws CommandError naming `what`.
[[nodiscard]] double NumberArgument(std::string_view word, std::string_view what);
[[nodiscard]] long long WholeArgument(std::string_view word, std::string_view what, long long min, long long max);
// `down` or `up`: true for down.
[[nodiscard]] bool DownArgument(std::string_view word);

}  // namespace prowler::console
