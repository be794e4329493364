#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "console/Interpreter.h"
#include "console/Session.h"
#include "platform/core/Engine.h"

namespace Prowler::test {

// A run of the scenario language over the fixture scenes of this folder, for what a script cannot
// do itself (count log lines, listen to hooks, read run-time state that is not registered). Run
// returns what the lines printed: failed checks and errors, empty when all held.
class TrafficTest : public ::testing::Test {
 protected:
  static prowler::console::SessionOptions Options() {
    prowler::console::SessionOptions options;
    options.dataDir = PROWLER_DATA_DIR;
    return options;
  }

  std::string Run(std::string_view text) {
    interpreter.RunText(text, "traffic.scenario", std::filesystem::path(PROWLER_TEST_DIR) / "traffic");
    std::string printed = out.str();
    out.str("");
    return printed;
  }

  platform::Engine& engine() { return session.engine(); }
  platform::GameObject& Object(std::string_view path) {
    platform::GameObject* found = engine().FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // How many debug log lines read exactly `line`.
  [[nodiscard]] long LogCount(std::string_view line) {
    const auto& lines = engine().log().Lines();
    return std::count(lines.begin(), lines.end(), line);
  }

  prowler::console::Session session{Options()};
  std::ostringstream out;
  prowler::console::Interpreter interpreter{session, out};
};

}  // namespace Prowler::test
