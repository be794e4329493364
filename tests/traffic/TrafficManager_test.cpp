#include "traffic/TrafficManager.h"

#include <cmath>
#include <set>
#include <string>

#include "TrafficTest.h"
#include "platform/packages/PathFollower.h"
#include "traffic/TrafficVehicleController.h"

namespace Prowler::test {
namespace {

// The traffic-manager fixture, loaded at 0.1 s frames: waves every second, limit 3, two paths.
class TrafficManagerTest : public TrafficTest {
 protected:
  TrafficManagerTest() { Load(); }

  void Load(int seed = 1) {
    EXPECT_EQ(Run("restart\nseed " + std::to_string(seed) + "\nframe 0.1\nload manager.scene.json\n"), "");
  }

  TrafficManager& manager() { return *Object("Traffic").GetComponent<TrafficManager>(); }
  [[nodiscard]] std::set<std::string> SpawnedTags() {
    std::set<std::string> tags;
    for (const auto* vehicle : engine().FindObjectsOfType<TrafficVehicleController>()) tags.insert(vehicle->gameObject().tag());
    return tags;
  }
};

// A wave puts the same vehicle on every path, even past the limit, and waves stop once the
// count has reached it; the counter shows the count.
TEST_F(TrafficManagerTest, WavesSpawnOnEveryPathUpToTheLimit) {
  EXPECT_EQ(Run("expect static Prowler::TrafficManager.TotalTrafficVehicles = 0\n"
                "run 0.75\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 0\n"
                "expect text Canvas/TrafficTxt = \"Traffic : 0\"\n"
                "run 0.5\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 2\n"
                "run 1\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 4\n"
                "run 3\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 4\n"
                "expect text Canvas/TrafficTxt = \"Traffic : 4\"\n"),
            "");
  const auto vehicles = engine().FindObjectsOfType<TrafficVehicleController>();
  ASSERT_EQ(vehicles.size(), 4u);
  int onNorth = 0;
  for (const TrafficVehicleController* vehicle : vehicles) {
    const auto* follower = vehicle->gameObject().GetComponent<platform::PathFollower>();
    ASSERT_NE(follower->currentPath(), nullptr);
    onNorth += &follower->currentPath()->gameObject() == &Object("Paths/North");
    EXPECT_EQ(vehicle->State, TrafficCarState::Move);
    EXPECT_FLOAT_EQ(vehicle->CarMovment.Speed, 7.0f);
    EXPECT_FLOAT_EQ(follower->speed, 7.0f);
    EXPECT_TRUE(follower->isRunning);
    EXPECT_EQ(vehicle->TagsToDetect, std::vector<std::string>{"Player"});
  }
  EXPECT_EQ(onNorth, 2);
}

TEST_F(TrafficManagerTest, SpawnedVehiclesStartAtTheirPathsSpawnPosition) {
  manager().ApplySpeed = false;
  EXPECT_EQ(Run("run 1.05\n"), "");
  const auto vehicles = engine().FindObjectsOfType<TrafficVehicleController>();
  ASSERT_EQ(vehicles.size(), 2u);
  for (const TrafficVehicleController* vehicle : vehicles) {
    EXPECT_FLOAT_EQ(vehicle->CarMovment.Speed, 10.0f);
    const bool north = vehicle->gameObject().transform().position().z > 0.0f;
    const auto* follower = vehicle->gameObject().GetComponent<platform::PathFollower>();
    EXPECT_EQ(&follower->currentPath()->gameObject(), &Object(north ? "Paths/North" : "Paths/South"));
    // On its way from the spawn position (5 m out) to the first point of its path (10 m out).
    const glm::vec3 position = vehicle->gameObject().transform().position();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_GE(std::abs(position.z), 5.0f);
    EXPECT_LT(std::abs(position.z), 10.0f);
  }
  EXPECT_EQ(SpawnedTags().size(), 1u);
}

// The last template is drawn only when it is the only one.
TEST_F(TrafficManagerTest, TheLastTemplateIsDrawnOnlyWhenAlone) {
  std::set<std::string> drawn;
  for (int seed = 1; seed <= 12; ++seed) {
    Load(seed);
    EXPECT_EQ(Run("run 1.05\n"), "");
    for (const std::string& tag : SpawnedTags()) drawn.insert(tag);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"Hatch", "Van"}));

  Load();
  manager().Carz.erase(manager().Carz.begin(), manager().Carz.end() - 1);
  EXPECT_EQ(Run("run 1.05\n"), "");
  EXPECT_EQ(SpawnedTags(), std::set<std::string>{"Bus"});
}

// While a vehicle stands stopped for the player no wave spawns; the waves due meanwhile follow
// one a frame once spawning is allowed again.
TEST_F(TrafficManagerTest, NoWavesWhileSpawningIsHeld) {
  EXPECT_EQ(Run("set static Prowler::TrafficManager.SpawnTraffic false\n"
                "run 2.5\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 0\n"
                "set static Prowler::TrafficManager.SpawnTraffic true\n"
                "step\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 2\n"
                "step\nexpect static Prowler::TrafficManager.TotalTrafficVehicles = 4\n"),
            "");
}

// A level start counts afresh and allows spawning, whatever the last level left.
TEST_F(TrafficManagerTest, StartingTheLevelResetsTheCount) {
  EXPECT_EQ(Run("run 1.05\nset static Prowler::TrafficManager.SpawnTraffic false\n"
                "load manager.scene.json\n"
                "expect static Prowler::TrafficManager.TotalTrafficVehicles = 0\n"
                "expect static Prowler::TrafficManager.SpawnTraffic = true\n"),
            "");
}

}  // namespace
}  // namespace Prowler::test
