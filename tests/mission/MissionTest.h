#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "support/ScriptDriver.h"

namespace Prowler::test {

// A run of the scenario language over the mission fixture scene, for what a script cannot do
// itself (change the game time scale, read class-wide state that is not registered, add probe
// types). Run returns what the lines printed: failed checks and errors, empty when all held.
class MissionTest : public ::testing::Test {
 protected:
  explicit MissionTest(std::function<void(platform::Registry&)> extraTypes = {})
      : driver({.folder = "mission", .scriptName = "mission.scenario", .extraTypes = std::move(extraTypes)}) {}

  std::string Run(std::string_view text) { return driver.Run(text); }

  platform::Engine& engine() { return driver.engine(); }

  prowler::test::ScriptDriver driver;
};

}  // namespace Prowler::test
