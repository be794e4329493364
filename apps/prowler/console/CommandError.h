#pragma once

#include <stdexcept>
#include <string>

namespace prowler::console {

// A command that cannot run (unknown command, path or name; bad value). The interpreter prints
// it as `FILE:LINE: error: message`, counts it as failed and goes on with the next line.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace prowler::console
