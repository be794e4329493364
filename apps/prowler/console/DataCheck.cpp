#include "console/DataCheck.h"

#include <ostream>

#include "console/Session.h"
#include "platform/core/SceneChecker.h"

namespace prowler::console {

int RunCheck(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& files,
             std::ostream& out, bool strict) {
  // The checker reads types and assets from the running engine: a session provides one.
  SessionOptions options;
  options.dataDir = dataDir;
  Session session(options);
  std::vector<std::string> warnings;
  std::vector<std::string> faults =
      files.empty() ? platform::CheckData(dataDir, &warnings) : platform::CheckFiles(files, dataDir, &warnings);
  for (const std::string& fault : faults) out << fault << '\n';
  for (const std::string& warning : warnings) out << warning << '\n';
  return !faults.empty() || (strict && !warnings.empty()) ? 1 : 0;
}

}  // namespace prowler::console
