#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/CommandTable.h"
#include "console/Session.h"

namespace prowler::console {

// What the word being typed may become, for tab completion at the console: `before` is the line
// up to the word, `word` the part of it typed so far. The first word completes to command names,
// the second to a two-word command's sub-word; every other word to object paths one step at a
// time (`Canvas/` then `Canvas/Title`), type names, `TYPE.MEMBER` and expression names.
// Candidates come sorted.
[[nodiscard]] std::vector<std::string> Completions(Session& session, const CommandTable& commands,
                                                   std::string_view before, std::string_view word);

}  // namespace prowler::console
