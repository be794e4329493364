#pragma once

#include <string>
#include <string_view>

namespace platform::ServiceJournal {

// Records one request to an outside service in the running engine's journal, at the current
// unscaled time.
void Write(std::string_view channel, std::string line);

// Text as one word of the console language: in double quotes, with `"` and `\` escaped.
[[nodiscard]] std::string Quote(std::string_view text);

}  // namespace platform::ServiceJournal
