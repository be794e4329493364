#include "console/DataCheck.h"

#include <ostream>

#include "console/Session.h"
#include "platform/core/SceneChecker.h"

namespace prowler::console {

int RunCheck(const std::filesystem::path& dataDir, const std::vector<std::filesystem::path>& files,
             std::ostream& out) {
  // The checker reads types and assets from the running engine: a session provides one.
  SessionOptions options;
  options.dataDir = dataDir;
  Session session(options);
  std::vector<std::string> faults =
      files.empty() ? platform::CheckData(dataDir) : platform::CheckFiles(files, dataDir);
  for (const std::string& fault : faults) out << fault << '\n';
  return faults.empty() ? 0 : 1;
}

}  // namespace prowler::console
