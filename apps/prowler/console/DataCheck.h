#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace prowler::console {

// `prowler check`: loads the named scene and template files (every one in the data folder when
// none is named) with every engine and game type registered, prints each fault on a line of its
// own, then each warning (a needed reference left unset), and returns 1 when there was a fault
// (or, with `strict`, a warning), else 0.
int RunCheck(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& files,
             std::ostream& out, bool strict = false);

}  // namespace prowler::console
