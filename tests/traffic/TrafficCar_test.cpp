#include "traffic/TrafficCar.h"

#include <cmath>
#include <set>
#include <string>

#include "TrafficTest.h"
#include "platform/media/Material.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "state/GameConstants.h"

namespace Prowler::test {
namespace {

// The traffic-car fixture, loaded: the sedan at the origin facing +Z on no road yet.
class TrafficCarTest : public TrafficTest {
 protected:
  TrafficCarTest() { Load(); }

  void Load() { EXPECT_EQ(Run("restart\nload trafficcar.scene.json\n"), ""); }

  TrafficCar& sedan() { return *Object("Sedan").GetComponent<TrafficCar>(); }
  platform::WheelCollider& physicsWheel(const char* mesh) {
    return *Object(std::string("Sedan/") + mesh + " - WheelCollider").GetComponent<platform::WheelCollider>();
  }
  // The sedan prepared as a model and moving forward at `kmh`.
  void PrepareAt(float kmh) {
    sedan().Configure();
    Object("Sedan").GetComponent<platform::RigidBody>()->SetVelocity({0.0f, 0.0f, kmh / 3.6f});
  }
  void Drive(int steps) {
    for (int i = 0; i < steps; ++i) sedan().DrivingStep();
  }
};

TEST_F(TrafficCarTest, ConfigurePreparesTheModel) {
  sedan().Configure();
  EXPECT_EQ(Run("expect field Sedan Prowler::TrafficCar.wheelsTransforms.frontRight = Sedan/Axles/FR\n"
                "expect field Sedan Prowler::TrafficCar.wheelsTransforms.backLeft = Sedan/Axles/BL\n"
                "expect field Sedan Prowler::TrafficCar.wheelsTransforms.backRight2 = Sedan/BR2\n"
                "expect field Sedan Prowler::TrafficCar.wheel[0] = Sedan/Axles/FR\n"
                "expect field Sedan Prowler::TrafficCar.wheel[1] = Sedan/Axles/FL\n"
                "expect field Sedan Prowler::TrafficCar.wheel[2] = Sedan/Axles/BR\n"
                "expect field Sedan Prowler::TrafficCar.wheel[3] = Sedan/Axles/BL\n"
                "expect field Sedan RigidBody.mass = 4000\n"
                "expect field Sedan Prowler::TrafficCar.mRayC = Sedan/RayC\n"
                "expect position Sedan/RayC = \"0 0.5 2.1\"\n"
                // A 3 m wheelbase allows 36 degrees.
                "expect field Sedan Prowler::TrafficCar.carSetting.maxSteerAngle = 36\n"
                // Front contacts at height 0, rear ones 0.2 m lower (radius 0.6).
                "expect field Sedan Prowler::TrafficCar.shiftCentre = \"0 -0.1 0\"\n"),
            "");
  const struct {
    const char* mesh;
    glm::vec3 position;
    float radius;
  } wheels[] = {{"FR", {1, 0.4, 1.5}, 0.4f}, {"FL", {-1, 0.4, 1.5}, 0.4f}, {"BR", {1, 0.4, -1.5}, 0.6f}, {"BL", {-1, 0.4, -1.5}, 0.6f}};
  for (const auto& w : wheels) {
    SCOPED_TRACE(w.mesh);
    platform::WheelCollider& physics = physicsWheel(w.mesh);
    EXPECT_LT(glm::distance(physics.transform().position(), w.position), 1e-5f);
    EXPECT_FLOAT_EQ(physics.radius, w.radius);
    EXPECT_FLOAT_EQ(physics.suspensionSpring.spring, 25000.0f);
    EXPECT_FLOAT_EQ(physics.suspensionSpring.damper, 1500.0f);
    EXPECT_FLOAT_EQ(physics.suspensionDistance, 0.05f);
    EXPECT_FLOAT_EQ(physics.mass, 1500.0f);
  }
}

// Preparing a model again replaces its physics wheels and keeps its ray origin.
TEST_F(TrafficCarTest, ConfiguringAgainLeavesOneOfEach) {
  sedan().Configure();
  sedan().Configure();
  EXPECT_EQ(Run("step\n"), "");
  int physicsWheels = 0;
  int rayOrigins = 0;
  for (platform::Transform* child : Object("Sedan").transform().Descendants(false)) {
    physicsWheels += child->gameObject().name() == "FR - WheelCollider";
    rayOrigins += child->gameObject().name() == "RayC";
  }
  EXPECT_EQ(physicsWheels, 1);
  EXPECT_EQ(rayOrigins, 1);
  EXPECT_EQ(sedan().wCollider[0].Get(), &physicsWheel("FR"));
}

// Drive torque fades with speed, brakes hold the car under its limit; front wheels keep driving.
TEST_F(TrafficCarTest, SpeedSetsDriveAndOverSpeedBrake) {
  const struct {
    float kmh;
    float frontTorque;
    float brake;
  } cases[] = {{0.0f, 3600.0f, 0.0f}, {15.0f, 1800.0f, 0.0f}, {29.0f, 120.0f, 0.0f}, {35.0f, 0.0f, 550.0f}, {45.0f, 0.0f, 1000.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kmh);
    Load();
    PrepareAt(c.kmh);
    Drive(1);
    EXPECT_NEAR(sedan().motorTorque, c.frontTorque, 1e-2f);
    EXPECT_NEAR(sedan().brake, c.brake, 1e-2f);
    for (const char* front : {"FR", "FL"}) {
      EXPECT_NEAR(physicsWheel(front).motorTorque, c.frontTorque, 1e-2f) << front;
      EXPECT_NEAR(physicsWheel(front).brakeTorque, c.brake * 8.0f, 1e-1f) << front;
    }
    for (const char* rear : {"BR", "BL"}) {
      EXPECT_FLOAT_EQ(physicsWheel(rear).motorTorque, 0.0f) << rear;
      EXPECT_NEAR(physicsWheel(rear).brakeTorque, c.brake * 8.0f, 1e-1f) << rear;
    }
  }
}

// Every sixth step the ray looks ahead; its brake demand stands until the next look. The car's
// own bumper, right in front of the ray, never counts.
TEST_F(TrafficCarTest, ObstacleAheadBrakesUntilTheNextRay) {
  PrepareAt(0.0f);
  EXPECT_EQ(Run("place Wall 0 0 5.6\n"), "");
  platform::Physics::SyncTransforms();
  Drive(5);
  EXPECT_FLOAT_EQ(sedan().brake, 0.0f);
  Drive(1);
  EXPECT_NEAR(sedan().brake, 2000.0f, 1.0f);
  EXPECT_NEAR(physicsWheel("BL").brakeTorque, 16000.0f, 8.0f);
  EXPECT_NEAR(physicsWheel("FL").motorTorque, 3600.0f, 1e-2f);
  EXPECT_EQ(Run("place Wall 100 0 0\n"), "");
  platform::Physics::SyncTransforms();
  Drive(5);
  EXPECT_NEAR(sedan().brake, 2000.0f, 1.0f);
  Drive(1);
  EXPECT_FLOAT_EQ(sedan().brake, 0.0f);
  EXPECT_FLOAT_EQ(physicsWheel("BL").brakeTorque, 0.0f);
}

// The wheels, the ray origin and the steering wheel all turn toward the waypoint.
TEST_F(TrafficCarTest, SteersTowardTheCurrentWaypoint) {
  const struct {
    const char* name;
    float yaw;    // the car's heading, degrees
    bool configured;
    float steer;  // degrees
  } cases[] = {
      {"straight ahead", 0.0f, true, 0.0f},
      {"square to the left, model limit", 90.0f, true, -36.0f},
      {"square to the left, default limit", 90.0f, false, -40.0f},
      {"square to the right", 270.0f, true, 36.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    if (c.configured) sedan().Configure();
    EXPECT_EQ(Run("place Sedan 0 0 0 " + std::to_string(c.yaw) + "\n"), "");
    sedan().Init(&Object("Roads/A"));
    Drive(1);
    EXPECT_EQ(Run("expect field Sedan Prowler::TrafficCar.steer = " + std::to_string(c.steer) + "\n" +
                  "expect rotation Sedan/Cabin/SteeringWheel = \"20 0 " + std::to_string(std::fmod(360.0f - c.steer, 360.0f)) + "\"\n"),
              "");
    if (!c.configured) continue;
    EXPECT_FLOAT_EQ(physicsWheel("FL").steerAngle, c.steer);
    EXPECT_FLOAT_EQ(physicsWheel("BL").steerAngle, 0.0f);
    const glm::vec3 rayLocal = Object("Sedan/RayC").transform().localRotation() * glm::vec3{0, 0, 1};
    EXPECT_NEAR(rayLocal.x, std::sin(glm::radians(c.steer)), 1e-5f);
  }
}

// Near the last waypoint the car goes on into a next container, chosen at random among them;
// at a dead end it keeps the last waypoint.
TEST_F(TrafficCarTest, WaypointsLeadIntoTheNextContainer) {
  Run("place Sedan 0 0 8\n");
  sedan().Init(&Object("Roads/A"));
  Drive(1);
  EXPECT_EQ(Run("expect field Sedan Prowler::TrafficCar.currentNode = 1\n"
                "expect field Sedan Prowler::TrafficCar.distance = 12\n"
                "place Sedan 0 0 17\n"),
            "");
  Drive(2);
  EXPECT_EQ(Run("expect field Sedan Prowler::TrafficCar.atualWay = Roads/B\n"
                "expect field Sedan Prowler::TrafficCar.currentNode = 0\n"
                "expect field Sedan Prowler::TrafficCar.countWays = 2\n"
                "expect field Sedan Prowler::TrafficCar.nodes[0] = Roads/B/B0\n"
                "expect field Sedan Prowler::TrafficCar.nodes[1] = Roads/B/B1\n"),
            "");

  std::set<std::string> chosen;
  for (int seed = 1; seed <= 16; ++seed) {
    Load();
    Run("seed " + std::to_string(seed) + "\nplace Sedan 0 0 8\n");
    sedan().Init(&Object("Roads/Fork"));
    Drive(1);
    chosen.insert(sedan().atualWay->Path());
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"Roads/B", "Roads/C"}));

  Load();
  sedan().Init(&Object("Roads/DeadEnd"));
  Drive(3);
  EXPECT_EQ(Run("expect field Sedan Prowler::TrafficCar.atualWay = Roads/DeadEnd\n"
                "expect field Sedan Prowler::TrafficCar.currentNode = 0\n"),
            "");
}

// Init schedules the driving steps; the city spawner's "Init" message starts a spawned car on
// the spawn container, and the car takes the wreck material from the scene's holder.
TEST_F(TrafficCarTest, StartsDrivingWhenInitialised) {
  EXPECT_EQ(Run("frame 0.1\nstep 2\nexpect field Sedan Prowler::TrafficCar.iRC = 0\n"), "");
  sedan().Init(&Object("Roads/A"));
  EXPECT_EQ(Run("step\nexpect field Sedan Prowler::TrafficCar.iRC != 0\n"
                "expect field Sedan Prowler::TrafficCar.distance = 10\n"
                "call City TrafficSpawner.SpawnVehicle\nstep\n"),
            "");
  const auto cars = engine().FindObjectsOfType<TrafficCar>();
  ASSERT_EQ(cars.size(), 2u);
  const TrafficCar& spawned = cars[0] == &sedan() ? *cars[1] : *cars[0];
  EXPECT_EQ(spawned.path.Get(), &Object("Roads/A"));
  EXPECT_EQ(spawned.atualWay.Get(), &Object("Roads/A"));
  ASSERT_TRUE(spawned.DestroyedMaterial);
  EXPECT_EQ(spawned.DestroyedMaterial->name(), "Burnt");
}

TEST_F(TrafficCarTest, LevelsWithoutTrafficHideEveryCar) {
  const struct {
    int level;
    bool shown;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Run("restart\n"), "");
    GameConstants::LEVELNO = c.level;
    EXPECT_EQ(Run("load trafficcar.scene.json\nexpect active Sedan = " + std::string(c.shown ? "true" : "false") + "\n"), "");
  }
  GameConstants::LEVELNO = 0;
}

// The wreck is pulled to the player, blows apart once and is removed 2.5 s after the blow-up, or
// 4.5 s while the demo mission flag is stored.
TEST_F(TrafficCarTest, DestroyingPullsBlowsApartAndRemovesOnce) {
  const struct {
    const char* name;
    const char* flag;
    double removedAfter;  // s from the blow-up
  } cases[] = {{"normal", "prefs del DemoMission\n", 2.5}, {"demo", "prefs set int DemoMission 1\n", 4.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string(c.flag) + "set static GameConstants.Player Hero\nframe 0.05\n"), "");
    sedan().DestroyCar(0.0f);
    sedan().DestroyCar(0.0f);
    EXPECT_EQ(Run("step 2\n"
                  "expect count tag Blast = 1\n"
                  "expect parent Body = none\n"
                  "expect field Body MeshRenderer.materials = Burnt\n"
                  "expect field Body RigidBody.isKinematic = false\n"),
              "");
    EXPECT_EQ(Object("Hood").GetComponent<platform::Collider>(), nullptr);
    EXPECT_EQ(LogCount("Force Added : Body"), 1);
    EXPECT_EQ(LogCount("Force Added : Hood"), 1);
    EXPECT_EQ(Run("expect field City TrafficSpawner.liveVehicles = 2\n"
                  "expect field Sedan RigidBody.mass = 1\n"
                  "expect field Sedan RigidBody.isKinematic = false\n"
                  "expect field Sedan Prowler::TrafficCar.Cardestroyed = true\n"
                  "run " + std::to_string(c.removedAfter - 0.3) + "\nexpect exists Sedan = true\n"),
              "");
    // After the 3 s pull the wreck stands where the player stood.
    if (c.removedAfter > 3.0) {
      EXPECT_LT(glm::distance(Object("Sedan").transform().position(), glm::vec3{20, 0, 0}), 1e-3f);
    }
    EXPECT_EQ(Run("run 0.4\nexpect exists Sedan = false\n"), "");
    // Thrown parts go 3 s after the blow-up.
    if (c.removedAfter < 3.0) {
      EXPECT_EQ(Run("expect exists Body = true\nrun 0.5\nexpect exists Body = false\n"), "");
    }
  }
}

// The hooked car waits 1.25 s, is pulled for 3 s and is blown up 2 s into the pull; a second
// request, hooked or not, changes nothing.
TEST_F(TrafficCarTest, HookedCarIsPulledThenBlowsApart) {
  EXPECT_EQ(Run("set static GameConstants.Player Hero\nframe 0.05\n"), "");
  sedan().DestroyByHookHandler();
  sedan().DestroyByHookHandler();
  sedan().DestroyCar(0.0f);
  EXPECT_EQ(Run("run 1.2\nexpect position Sedan = \"0 0 0\"\nrun 1.9\n"), "");
  EXPECT_GT(Object("Sedan").transform().position().x, 1.0f);
  EXPECT_EQ(LogCount("Force Added : Body"), 0);
  EXPECT_EQ(Run("run 0.3\nexpect count tag Blast = 1\nexpect field City TrafficSpawner.liveVehicles = 2\n"), "");
  EXPECT_EQ(LogCount("Force Added : Body"), 1);
  EXPECT_EQ(Run("run 1.1\nexpect position Sedan = \"20 0 0\"\nrun 1.5\nexpect exists Sedan = false\n"), "");
}

}  // namespace
}  // namespace Prowler::test
