#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {

// A run of the scenario language over the fixture scenes of this folder, for what a script cannot
// do itself (count log lines, listen to hooks, read run-time state that is not registered). Run
// returns what the lines printed: failed checks and errors, empty when all held.
class TrafficTest : public ::testing::Test {
 protected:

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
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

  prowler::test::ScriptDriver driver{{.folder = "traffic", .scriptName = "traffic.scenario"}};
};

}  // namespace Prowler::test
