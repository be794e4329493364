#include "traffic/CarAI.h"

#include <string>

#include "TrafficTest.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace Prowler::test {
namespace {

// The car-support fixture, loaded: the taxi stands at the origin facing +Z with its follower on
// Route, whose second waypoint is Bend.
class CarAITest : public TrafficTest {
 protected:
  CarAITest() { Load(); }

  void Load() { EXPECT_EQ(Run("restart\nload carsupport.scene.json\n"), ""); }

  CarAI& taxi() { return *Object("Taxi").GetComponent<CarAI>(); }
  platform::WheelCollider& wheel(const char* name) {
    return *Object(std::string("Taxi/") + name).GetComponent<platform::WheelCollider>();
  }
};

// The front wheels point at the second waypoint by its sideways share of the way there.
TEST_F(CarAITest, TheFrontWheelsSteerTowardTheSecondWaypoint) {
  const struct {
    const char* name;
    const char* bend;  // world position of the second waypoint
    float yaw;         // the taxi's heading, degrees
    float steer;
  } cases[] = {
      {"ahead and to the right", "5 0 5", 0.0f, 31.819805f},
      {"straight ahead", "0 0 5", 0.0f, 0.0f},
      {"square to the right", "10 0 0", 0.0f, 45.0f},
      {"square to the left", "-10 0 0", 0.0f, -45.0f},
      {"behind", "0 0 -8", 0.0f, 0.0f},
      {"ahead of a car turned right", "10 0 0", 90.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string("place Route/P0/Bend ") + c.bend + "\nplace Taxi 0 0 0 " + std::to_string(c.yaw) + "\nstep\n"), "");
    EXPECT_NEAR(wheel("FL").steerAngle, c.steer, 1e-3f);
    EXPECT_NEAR(wheel("FR").steerAngle, c.steer, 1e-3f);
    EXPECT_FLOAT_EQ(wheel("BL").steerAngle, 0.0f);
    EXPECT_FLOAT_EQ(wheel("BR").steerAngle, 0.0f);
  }
}

// Every wheel is driven by the agent's speed and each tyre mesh, where there is one, sits where
// its physics wheel is; a path of one waypoint leaves the steering alone.
TEST_F(CarAITest, WheelsTurnAndTyresFollowAlsoOnAOneWaypointPath) {
  EXPECT_EQ(Run("set Taxi PathFollower.path Stub\ncall Taxi Prowler::CarAI.LoadPath\n"
                "expect field Taxi Prowler::CarAI.path = Stub\n"
                "expect field Taxi Prowler::CarAI.nodes = Stub/P0\n"),
            "");
  wheel("FL").steerAngle = 7.0f;
  const glm::vec3 unsetTyre = Object("Taxi/TyreFR").transform().position();
  EXPECT_EQ(Run("step 2\n"), "");
  EXPECT_FLOAT_EQ(wheel("FL").steerAngle, 7.0f);
  for (const char* name : {"FL", "FR", "BL", "BR"}) EXPECT_FLOAT_EQ(wheel(name).motorTorque, 200.0f) << name;
  taxi().ApplySteer();  // between physics steps, so that the wheels' poses stand still
  for (const auto& [wheelName, tyreName] : {std::pair{"FL", "Taxi/TyreFL"}, {"BL", "Taxi/TyreBL"}, {"BR", "Taxi/TyreBR"}}) {
    SCOPED_TRACE(tyreName);
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    wheel(wheelName).GetWorldPose(position, rotation);
    EXPECT_LT(glm::distance(Object(tyreName).transform().position(), position), 1e-4f);
    EXPECT_GT(glm::abs(glm::dot(Object(tyreName).transform().rotation(), rotation)), 1.0f - 1e-5f);
  }
  EXPECT_EQ(Object("Taxi/TyreFR").transform().position(), unsetTyre);
}

TEST_F(CarAITest, LoadingThePathTakesTheFollowersPath) {
  const struct {
    const char* name;
    const char* setUp;
    const char* pathAfter;
    const char* nodesAfter;
  } cases[] = {
      {"no path of its own", "set Taxi Prowler::CarAI.path none\n", "Route", "Route/P0\nRoute/P0/Bend\nRoute/P1"},
      {"another path", "set Taxi Prowler::CarAI.path Stub\n", "Route", "Route/P0\nRoute/P0/Bend\nRoute/P1"},
      {"a follower without a path", "set Taxi PathFollower.path none\nset Taxi Prowler::CarAI.path Stub\n", "Stub",
       "Stub/P0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string(c.setUp) + "call Taxi Prowler::CarAI.LoadPath\n"), "");
    EXPECT_EQ(Run(std::string("expect field Taxi Prowler::CarAI.path = ") + c.pathAfter + "\n"), "");
    EXPECT_EQ(Run("print field Taxi Prowler::CarAI.nodes\n"), std::string(c.nodesAfter) + "\n");
  }
}

TEST_F(CarAITest, WithoutAnyPathNothingIsAnimated) {
  EXPECT_EQ(Run("set Taxi PathFollower.path none\nset Taxi Prowler::CarAI.path none\n"
                "call Taxi Prowler::CarAI.LoadPath\nstep 2\n"),
            "");
  EXPECT_FLOAT_EQ(wheel("FL").motorTorque, 0.0f);
  EXPECT_FLOAT_EQ(wheel("FL").steerAngle, 0.0f);
}

// A shot wrecks the car: its follower stops, the explosion appears where it stands, the wreck
// target takes the wreck material, its pieces are thrown loose 0.1 s later and the car goes after
// carDestroyWaitTime. A shot at the wreck explodes it again but does not throw its pieces again.
TEST_F(CarAITest, AShotWrecksTheCarAndALaterShotOnlyExplodesIt) {
  const struct {
    const char* name;
    const char* carBody;
    const char* logged;
    const char* wreckTarget;
  } cases[] = {
      {"with a body mesh", "Taxi/Door", "Car Body Not Null", "Taxi/Door"},
      {"without one", "none", "Car Body is Null", "Taxi/Body"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string("set Taxi Prowler::CarAI.CarBody ") + c.carBody +
                  "\nplace Taxi 4 0 6 90\nset Taxi PathFollower.driveToFirstPoint true\n"
                  "call Taxi PathFollower.StartMove\nstep\n"),
              "");
    taxi().ApplyBulletDamage();
    const float steerAtDeath = wheel("FL").steerAngle;
    EXPECT_EQ(Run(std::string("expect log contains \"") + c.logged + "\"\n" +
                  "expect field Taxi PathFollower.isRunning = false\n"
                  "expect count tag Blast = 1\n"
                  "expect position Explosion = \"4 0 6\"\n"
                  "expect rotation Explosion = \"0 90 0\"\n"
                  "expect field " + c.wreckTarget + " MeshRenderer.materials = Burnt\n" +
                  "expect log lacks \"Force Added\"\n"
                  "place Route/P0/Bend 20 0 -20\n"
                  "run 0.15\n"
                  "expect log contains \"Force Added : Body\"\n"
                  "expect log contains \"Force Added : Door\"\n"
                  "expect field Taxi/Body MeshRenderer.materials = Burnt\n"
                  "expect field Taxi/Door MeshRenderer.materials = Burnt\n"),
              "");
    EXPECT_FLOAT_EQ(wheel("FL").steerAngle, steerAtDeath);
    EXPECT_EQ(Object("Taxi").GetComponent<platform::Collider>(), nullptr);
    EXPECT_NE(Object("Taxi/Door").GetComponent<platform::RigidBody>(), nullptr);
    taxi().ApplyBulletDamage();
    EXPECT_EQ(Run("run 0.3\nexpect count tag Blast = 2\n"), "");
    EXPECT_EQ(LogCount(c.logged), 2);
    EXPECT_EQ(LogCount("Force Added : Body"), 1);
    EXPECT_EQ(Run("run 1.4\nexpect exists Taxi = true\nrun 0.2\nexpect exists Taxi = false\n"), "");
  }
}

// Until the pieces have been thrown, every shot schedules its own throw: two shots in one frame
// explode the car twice and throw its pieces twice.
TEST_F(CarAITest, ShotsBeforeThePiecesAreThrownEachThrowThem) {
  taxi().ApplyBulletDamage();
  taxi().ApplyBulletDamage();
  EXPECT_EQ(Run("expect count tag Blast = 2\nrun 0.15\n"), "");
  EXPECT_EQ(LogCount("Force Added : Body"), 2);
  EXPECT_EQ(LogCount("Force Added : Door"), 2);
}

}  // namespace
}  // namespace Prowler::test
