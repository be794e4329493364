#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ai/HumanAI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "support/ScriptDriver.h"

namespace AIPackage::test {

// The sensor fixture scene, loaded; its character is configured but held still (disabled), so
// only its sensor and carried objects act. Bodies reach the sensor by
// being placed and letting the physics world step; Run returns what the lines printed (failed
// checks and errors), empty when all held.
class AiTest : public ::testing::Test {
 protected:
  AiTest() { Load(); }

  void Load() { EXPECT_EQ(Run("restart\nload sensor.scene.json\n"), ""); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  // Moves a body into the sphere, `metres` ahead of the guard, or back to its parking spot far
  // away, and lets a few physics steps notice it.
  void Enter(const std::string& path, float metres) {
    EXPECT_EQ(Run("place " + path + " 0 0 " + std::to_string(metres) + "\nstep 4\n"), "");
  }
  void Leave(const std::string& path) {
    EXPECT_EQ(Run("place " + path + " 0 0 40\nstep 4\n"), "");
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  HumanAI& guard() { return *Object("Guard").GetComponent<HumanAI>(); }
  // The guard's target as a path, "none" when it has none.
  std::string Target() { return guard().target ? guard().target->Path() : "none"; }

  prowler::test::ScriptDriver driver{{.folder = "ai", .scriptName = "sensor.scenario"}};
};

}  // namespace AIPackage::test
