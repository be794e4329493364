#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What the application says about itself.
struct AppInfo {
  std::string version;
  std::string identifier;
};

// Reads `{"version": "...", "identifier": "..."}` into `info`. Returns an error message naming
// the file, or "" when both were read; on an error `info` is left as it was.
[[nodiscard]] std::string LoadAppInfo(const std::filesystem::path& file, AppInfo& info);

}  // namespace platform
