#pragma once

#include <string>
#include <vector>

namespace platform {

class Services;

// Runs one console command that configures the simulated services, given as its words:
//   ads init ok|fail
//   ads ready interstitial|rewarded PLACEMENT|any yes|no
//   ads finish complete|fail|close
//   analytics status available|unavailable
//   remote set KEY VALUE
//   remote fetch ok|fail
// Returns an error message, or "" when the command ran.
[[nodiscard]] std::string RunServiceCommand(Services& services, const std::vector<std::string>& words);

}  // namespace platform
