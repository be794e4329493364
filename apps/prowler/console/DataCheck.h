#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace prowler::console {

// `prowler check`: loads the named scene and template files (every one in the data folder when
// none is named) with every engine and game type registered, prints each fault on a line of its
// own and returns 1 when there was any, else 0.
int RunCheck(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& files,
             std::ostream& out);

}  // namespace prowler::console
