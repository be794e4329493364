/*
 * Gives the service tests a common fixture with an engine and its attached services, shortcuts to
 * the journal and log, access to the simulated backends, and a self-deleting JSON file.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

namespace platform::servicetest {

inline constexpr double kFrame = 1.0 / 60.0;

// A fresh engine with its simulated services.
class ServiceTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::vector<std::string> JournalLines(std::string_view channel) {
    return engine.journal().Lines(channel);
  }
  [[nodiscard]] std::vector<std::string> LogLines() { return engine.log().Lines(); }
  template <class Simulated, class Service>
  [[nodiscard]] static Simulated& Sim(Service& service) {
    // A cast to a reference throws std::bad_cast on a wrong type, so a mismatch fails the test at
    // once.
    return dynamic_cast<Simulated&>(service);
  }

  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this one uses it.
  Services& services = Services::Of(engine);
};

// A file under the system's temporary directory with the given text, removed afterwards.
class TempFile {
 public:
  explicit TempFile(std::string_view text) {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("prowler-services-" + std::to_string(entropy()) + std::to_string(entropy()) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is flushed before
    // anyone opens the path.
    std::ofstream(path_) << text;
  }
  ~TempFile() {
    // This overload reports errors here instead of throwing, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::servicetest
