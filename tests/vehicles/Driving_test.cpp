#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/packages/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/ScriptDriver.h"
#include "vehicles/Car.h"
#include "VehicleStandIns.h"

namespace Prowler::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The driving fixture: the police car Cars/Car0 on four wheels on a long road, a wall 60 m ahead,
// the ride started and its ignored first contact spent, nothing pressed yet.
class DrivingTest : public ::testing::Test {
 protected:
  DrivingTest() {
    EXPECT_EQ(Run("prefs clear\nload driving.scene.json\nrun 1\n"
                  "call Vehicles Prowler::VehicleManager.StartCarRide\n"
                  "contact collision-enter Cars/Car0 Road\ncontact collision-exit Cars/Car0 Road\nrun 0.6\n"),
              "");
  }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& carObject() { return *engine().Find("Cars/Car0"); }
  Car& car() { return *carObject().GetComponent<Car>(); }
  [[nodiscard]] float ForwardSpeed() {
    return glm::dot(carObject().GetComponent<platform::RigidBody>()->velocity(), carObject().transform().forward());
  }

  // Steps frames with the throttle held until the car's sheild changes or `seconds` pass; returns
  // the forward speed of the last frame before the change.
  float DriveUntilHit(float seconds) {
    engine().input().SetAxis("Vertical", 1.0f);
    const float shieldBefore = car().sheild;
    float lastSpeed = 0.0f;
    for (float t = 0.0f; t < seconds && car().sheild == shieldBefore; t += kFrame) {
      lastSpeed = ForwardSpeed();
      engine().Step(kFrame);
    }
    return lastSpeed;
  }

  prowler::test::ScriptDriver driver{{.folder = "vehicles", .scriptName = "driving.scenario", .extraTypes = RegisterStandIns}};
};

TEST_F(DrivingTest, HoldingTheThrottleDrivesTheCarForward) {
  const glm::vec3 start = carObject().transform().position();
  EXPECT_EQ(Run("input axis Vertical 1\nrun 2\n"), "");
  const glm::vec3 after = carObject().transform().position();
  EXPECT_GT(after.z - start.z, 5.0f);
  EXPECT_NEAR(after.x, start.x, 0.2f);  // straight on, no steer
  EXPECT_GT(carObject().GetComponent<platform::CarController>()->speed, 20.0f);

  EXPECT_EQ(Run("input axis Vertical -1\nrun 4\ninput axis Vertical 0\nrun 1\n"), "");
  EXPECT_LT(carObject().GetComponent<platform::CarController>()->speed, 1.0f);
}

TEST_F(DrivingTest, AParkedCarDoesNotMoveUnderTheThrottle) {
  EXPECT_EQ(Run("call Vehicles Prowler::VehicleManager.EndCarRide\ninput axis Vertical 1\n"), "");
  const glm::vec3 parked = carObject().transform().position();
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_EQ(carObject().transform().position(), parked);
}

TEST_F(DrivingTest, AHardImpactOnTheWallCostsTenOnce) {
  DriveUntilHit(15.0f);
  EXPECT_FLOAT_EQ(car().sheild, 90.0f);
  EXPECT_GT(carObject().transform().position().z, 55.0f);  // it got there by driving
  EXPECT_EQ(Run("run 2\ninput axis Vertical 0\nrun 1\n"), "");  // pushing on against the wall
  EXPECT_FLOAT_EQ(car().sheild, 90.0f);
  EXPECT_EQ(car().State, CarState::Driving);
}

TEST_F(DrivingTest, RammingATrafficCarSendsItTheImpactSpeed) {
  platform::GameObject& van = engine().CreateObject("Van");
  van.SetTag("TrafficCar");
  van.transform().SetPosition({0.0f, 0.8f, 30.0f});
  van.AddComponent<platform::RigidBody>().mass = 1200.0f;
  van.AddComponent<platform::BoxCollider>().size = {1.8f, 1.4f, 4.2f};
  auto& traffic = van.AddComponent<TrafficStandIn>();
  EXPECT_EQ(Run("run 0.5\n"), "");  // the van settles on the road

  const float approach = DriveUntilHit(10.0f);
  ASSERT_EQ(traffic.damage.size(), 1U);
  EXPECT_GT(approach, 10.0f);
  EXPECT_NEAR(traffic.damage.front(), approach, approach * 0.05f);  // the van stood still
  EXPECT_FLOAT_EQ(car().sheild, 90.0f);
}

}  // namespace
}  // namespace Prowler::test
