#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace platform::storetest {

// A fresh, uniquely named folder under the system's temporary directory, removed with everything
// in it when the object goes away.
class TempDirectory {
 public:
  TempDirectory() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    do {
      path_ = base / ("prowler-store-" + std::to_string(entropy()) + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::storetest
