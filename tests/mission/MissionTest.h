#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "console/Interpreter.h"
#include "console/Session.h"

namespace Prowler::test {

// A run of the scenario language over the mission fixture scene, for what a script cannot do
// itself (change the game time scale, read class-wide state that is not registered, add probe
// types). Run returns what the lines printed: failed checks and errors, empty when all held.
class MissionTest : public ::testing::Test {
 protected:
  static prowler::console::SessionOptions Options(std::function<void(platform::Registry&)> extraTypes = {}) {
    prowler::console::SessionOptions options;
    options.dataDir = PROWLER_DATA_DIR;
    options.extraTypes = std::move(extraTypes);
    return options;
  }

  explicit MissionTest(prowler::console::SessionOptions options = Options()) : session(std::move(options)) {}

  std::string Run(std::string_view text) {
    interpreter.RunText(text, "mission.scenario", std::filesystem::path(PROWLER_TEST_DIR) / "mission");
    std::string printed = out.str();
    out.str("");
    return printed;
  }

  platform::Engine& engine() { return session.engine(); }

  prowler::console::Session session;
  std::ostringstream out;
  prowler::console::Interpreter interpreter{session, out};
};

}  // namespace Prowler::test
