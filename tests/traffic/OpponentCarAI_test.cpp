#include "traffic/OpponentCarAI.h"

#include <string>
#include <vector>

#include "TrafficTest.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/PathFollower.h"
#include "platform/packages/WaypointPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "state/GameConstants.h"

namespace Prowler::test {
namespace {

using MyCarAI::OpponentCarAI;
using MyCarAI::OpponentState;

// The opponent fixture, loaded: the car Getaway waits 1 s, then patrols Paths/North and on to
// Paths/East; it flees when hit and counts a kill when destroyed.
class OpponentCarTest : public TrafficTest {
 protected:
  OpponentCarTest() { Load(); }

  void Load() { EXPECT_EQ(Run("restart\nload opponents.scene.json\n"), ""); }

  OpponentCarAI& car() { return *Object("Getaway").GetComponent<OpponentCarAI>(); }
  OpponentCarAI& parked() { return *Object("Parked").GetComponent<OpponentCarAI>(); }
  platform::PathFollower& follower() { return *Object("Getaway").GetComponent<platform::PathFollower>(); }
};

enum class HitKind { Shot, Ram };

void Hit(OpponentCarAI& car, HitKind kind) {
  if (kind == HitKind::Shot) car.ApplyBulletDamage();
  else car.ApplyCollisonDamage(10.0f);
}

// Shots cost BulletDamage and show the kill banner with its cash bonus on every hit; ram hits of
// 10 cost the same without the banner. The third of either destroys a default car.
TEST_F(OpponentCarTest, TheThirdHitDestroysADefaultCarAndOnlyShotsShowTheBanner) {
  for (HitKind kind : {HitKind::Shot, HitKind::Ram}) {
    SCOPED_TRACE(kind == HitKind::Shot ? "shots" : "rams");
    Load();
    const bool shot = kind == HitKind::Shot;
    const int cashBefore = GameConstants::GAME_CASH();
    const float healthAfter[] = {15.0f, 5.0f, 0.0f};
    for (int hit = 0; hit < 3; ++hit) {
      EXPECT_EQ(Run("hide Canvas/KillBanner\n"), "");
      Hit(car(), kind);
      EXPECT_FLOAT_EQ(car().Health.Health, healthAfter[hit]);
      EXPECT_EQ(car().State, hit < 2 ? OpponentState::Escape : OpponentState::Destroy);
      EXPECT_EQ(Object("Canvas/KillBanner").activeSelf(), shot);
      if (shot) {
        EXPECT_EQ(Run("expect text Canvas/KillBanner = \"Car Destroyed\"\nexpect color Canvas/KillBanner = \"0 1 0 1\"\n"), "");
      }
    }
    EXPECT_EQ(Run("expect field Getaway MyCarAI::OpponentCarAI.isDead = true\n"), "");
    EXPECT_EQ(Run("run 1.1\n"), "");
    EXPECT_EQ(GameConstants::GAME_CASH(), cashBefore + (shot ? 300 : 0));
  }
}

TEST_F(OpponentCarTest, RamDamageComesWithTheHitAndHealthStopsAtZero) {
  const struct {
    float damage;
    float healthAfter;
    OpponentState stateAfter;
  } cases[] = {
      {10.0f, 15.0f, OpponentState::Escape},
      {24.5f, 0.5f, OpponentState::Escape},
      {25.0f, 0.0f, OpponentState::Destroy},
      {40.0f, 0.0f, OpponentState::Destroy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    Load();
    car().ApplyCollisonDamage(c.damage);
    EXPECT_FLOAT_EQ(car().Health.Health, c.healthAfter);
    EXPECT_EQ(car().State, c.stateAfter);
  }
}

TEST_F(OpponentCarTest, ADeadCarIgnoresEveryLaterHit) {
  car().ApplyCollisonDamage(25.0f);
  EXPECT_EQ(Run("hide Canvas/KillBanner\n"), "");
  car().ApplyBulletDamage();
  car().ApplyCollisonDamage(10.0f);
  EXPECT_FALSE(Object("Canvas/KillBanner").activeSelf());
  EXPECT_EQ(car().State, OpponentState::Destroy);
  EXPECT_EQ(Run("step 5\n"), "");
  EXPECT_EQ(LogCount("Reports: Say KillCount"), 1);
}

// Death: the car stops and shows its effect at once; its pieces are thrown loose 0.1 s later;
// its minimap marker goes 2 s later and the whole car 3 s later.
TEST_F(OpponentCarTest, ADeadCarStopsBlowsApartAndIsRemoved) {
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_EQ(Run("expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"), "");
  const glm::vec3 hoodBefore = Object("Getaway/Hood").transform().position();
  car().ApplyCollisonDamage(30.0f);
  EXPECT_EQ(Run("expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect field Getaway PathFollower.isRunning = false\n"
                "expect enabled Getaway NavAgent = false\n"
                "expect field Getaway/BrakeLight MeshRenderer.materials = BrakeRed\n"
                "expect active Getaway/Smoke = true\n"
                "expect field Getaway/Hood MeshRenderer.materials = Paint\n"
                "expect log lacks \"Force Added\"\n"
                "run 0.15\n"
                "expect log contains \"Force Added : Body\"\n"
                "expect log contains \"Force Added : Hood\"\n"
                "expect field Getaway/Body MeshRenderer.materials = Burnt\n"
                "expect field Getaway/Hood MeshRenderer.materials = Burnt\n"),
            "");
  EXPECT_EQ(LogCount("Reports: Say KillCount"), 1);
  EXPECT_EQ(Object("Getaway").GetComponent<platform::Collider>(), nullptr);  // its own volume
  EXPECT_NE(Object("Getaway/Zone").GetComponent<platform::Collider>(), nullptr);  // a child's stays
  EXPECT_NE(Object("Getaway/Hood").GetComponent<platform::RigidBody>(), nullptr);
  EXPECT_EQ(Run("run 0.3\n"), "");
  const glm::vec3 hoodNow = Object("Getaway/Hood").transform().position();
  EXPECT_GT(hoodNow.y, hoodBefore.y);  // thrown up from a blast centre below the car
  EXPECT_GT(hoodNow.z, hoodBefore.z);  // and away from the car's middle
  EXPECT_EQ(Run("run 1.4\n"
                "expect field Getaway MinimapMarker.onMap = false\n"),
            "");
  EXPECT_NE(Object("Getaway").GetComponent<platform::MinimapMarker>(), nullptr);
  EXPECT_EQ(Run("run 0.2\n"), "");
  EXPECT_EQ(Object("Getaway").GetComponent<platform::MinimapMarker>(), nullptr);
  EXPECT_EQ(Run("run 0.8\nexpect exists Getaway = true\nrun 0.2\nexpect exists Getaway = false\n"), "");
  EXPECT_EQ(LogCount("Reports: Say KillCount"), 1);
}

// The reaction on death reaches the level, and through it the gameplay manager.
TEST_F(OpponentCarTest, TheDeathReactionReportsToTheMission) {
  const struct {
    const char* reaction;
    const char* reported;  // the probe's line, empty for none
    bool gameOver;
  } cases[] = {
      {"None", "", false},
      {"LevelFail", "Reports: Say LevelFail", true},
      {"LevelComplete", "Reports: Say LevelComplete", true},
      {"IncKillCount", "Reports: Say KillCount", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reaction);
    Load();
    EXPECT_EQ(Run(std::string("set Getaway MyCarAI::OpponentCarAI.OnDeath ") + c.reaction + "\nlog clear\n"), "");
    car().ApplyCollisonDamage(25.0f);
    EXPECT_EQ(Run("step\n"), "");
    const auto& lines = engine().log().Lines();
    const long reports = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("Reports: Say");
    });
    EXPECT_EQ(reports, *c.reported ? 1 : 0);
    if (*c.reported) {
      EXPECT_EQ(LogCount(c.reported), 1);
    }
    EXPECT_EQ(GameConstants::isGameOver, c.gameOver);
  }
}

// OnHit = Busted: the first hit that leaves the car alive arrests it, once; it stays busted until a
// lethal hit destroys it.
TEST_F(OpponentCarTest, ABustedCarStopsReportsOnceAndStillDiesToALethalHit) {
  EXPECT_EQ(Run("set Getaway MyCarAI::OpponentCarAI.OnHit Busted\nrun 2\n"), "");
  car().ApplyCollisonDamage(10.0f);
  // The patrol sees the change at its next half-second check.
  EXPECT_EQ(Run("run 0.55\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Busted\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isArrested = true\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect field Getaway PathFollower.isRunning = false\n"
                "expect enabled Getaway NavAgent = false\n"
                "expect field Getaway/BrakeLight MeshRenderer.materials = BrakeRed\n"
                "expect active Getaway/Smoke = true\n"
                "expect static GameConstants.isGameOver = true\n"),
            "");
  EXPECT_EQ(LogCount("Reports: Say LevelComplete"), 1);
  const glm::vec3 stoppedAt = Object("Getaway").transform().position();

  EXPECT_EQ(Run("set Getaway MyCarAI::OpponentCarAI.OnHit Escape\n"), "");
  car().ApplyCollisonDamage(10.0f);  // not lethal: it stays busted, whatever OnHit says
  EXPECT_EQ(Run("contact trigger-enter Hero Getaway/Zone\nrun 2.5\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Busted\n"
                "expect exists Getaway = true\n"),
            "");
  EXPECT_LT(glm::distance(Object("Getaway").transform().position(), stoppedAt), 0.01f);
  EXPECT_EQ(LogCount("Reports: Say LevelComplete"), 1);
  EXPECT_EQ(Object("Getaway").GetComponent<platform::MinimapMarker>(), nullptr);

  car().ApplyCollisonDamage(10.0f);
  EXPECT_EQ(car().State, OpponentState::Destroy);
  EXPECT_EQ(LogCount("Reports: Say KillCount"), 1);
  EXPECT_EQ(Run("run 3.1\nexpect exists Getaway = false\n"), "");
}

// A body whose tag holds "Player" entering the car's trigger volume makes the car flee, unless it
// is already fleeing, busted or wrecked.
TEST_F(OpponentCarTest, APlayerBodyInTheTriggerVolumeMakesTheCarEscape) {
  const struct {
    const char* name;
    const char* body;
    const char* before;  // console lines run first
    OpponentState stateAfter;
  } cases[] = {
      {"the hero", "Hero", "", OpponentState::Escape},
      {"a tag holding the text", "AiTrigger", "", OpponentState::Escape},
      {"traffic", "Van", "", OpponentState::Move},
      {"busted", "Hero", "set Getaway MyCarAI::OpponentCarAI.State Busted\nrun 1.1\n", OpponentState::Busted},
      {"already escaping", "Hero", "set Getaway MyCarAI::OpponentCarAI.State Escape\n", OpponentState::Escape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string(c.before) + "contact trigger-enter " + c.body + " Getaway/Zone\n"), "");
    EXPECT_EQ(car().State, c.stateAfter);
  }
  Load();
  car().ApplyCollisonDamage(25.0f);
  EXPECT_EQ(Run("contact trigger-enter Hero Getaway/Zone\n"), "");
  EXPECT_EQ(car().State, OpponentState::Destroy);
}

// A patrol starts WaitBeforeMove seconds in, at NormalSpeed, on the first path; each path's end
// leads to the next in ping-pong order, the car standing braked WaitAtPatrolPoint seconds between.
TEST_F(OpponentCarTest, PatrolDrivesThePathsInPingPongOrder) {
  EXPECT_EQ(Run("set Getaway MyCarAI::OpponentCarAI.Movement.WaitAtPatrolPoint 1\n"), "");
  std::vector<std::string> ended;
  follower().onPathEnd.AddListener([&] { ended.push_back(follower().currentPath()->gameObject().name()); });
  const glm::vec3 start = Object("Getaway").transform().position();
  EXPECT_EQ(Run("run 0.9\n"
                "expect enabled Getaway NavAgent = false\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"),
            "");
  EXPECT_LT(glm::distance(Object("Getaway").transform().position(), start), 0.01f);
  EXPECT_EQ(Run("run 0.3\n"
                "expect enabled Getaway NavAgent = true\n"
                "expect field Getaway PathFollower.path = Paths/North\n"
                "expect field Getaway PathFollower.speed = 5\n"
                "expect field Getaway MyCarAI::OpponentCarAI.Movement.WaitBeforeMove = 0\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"
                "expect field Getaway/BrakeLight MeshRenderer.materials = TailLight\n"),
            "");
  const glm::quat wheelBefore = Object("Getaway/Wheel").transform().localRotation();
  EXPECT_EQ(Run("run 1\n"), "");
  EXPECT_GT(Object("Getaway").transform().position().z, start.z + 2.0f);
  EXPECT_GT(glm::angle(Object("Getaway/Wheel").transform().localRotation() * glm::inverse(wheelBefore)), 0.1f);

  auto runUntilEnds = [&](std::size_t count) {
    for (int frame = 0; frame < 60 * 30 && ended.size() < count; ++frame) driver.session().Step(1);
  };
  runUntilEnds(1);
  ASSERT_EQ(ended.size(), 1U);
  // The end is seen at the next half-second check; the next path comes a second after that.
  EXPECT_EQ(Run("run 0.55\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect field Getaway/BrakeLight MeshRenderer.materials = BrakeRed\n"
                "expect field Getaway PathFollower.path = Paths/North\n"
                "run 1\n"
                "expect field Getaway PathFollower.path = Paths/East\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"),
            "");
  runUntilEnds(3);
  EXPECT_EQ(ended, (std::vector<std::string>{"North", "East", "East"}));
  EXPECT_EQ(car().State, OpponentState::Move);
}

TEST_F(OpponentCarTest, APatrolListThatRunsOutFailsTheLevel) {
  EXPECT_EQ(Run("set Getaway MyCarAI::OpponentCarAI.Movement.PatrolPath[1] none\nrun 8\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Idle\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect static GameConstants.isGameOver = true\n"
                "expect log contains \"Level Fail RCVD Reason : CivilianDeath\"\n"),
            "");
  EXPECT_EQ(LogCount("Reports: Say LevelFail"), 1);
}

// The patrol looks at its state every 0.5 s of real time, so a paused game still sees a change.
TEST_F(OpponentCarTest, PatrolNoticesAStateChangeWhileTheGameIsPaused) {
  EXPECT_EQ(Run("run 2\n"
                "call Reports DebugProbe.SetTimeScale 0\n"
                "set Getaway MyCarAI::OpponentCarAI.State Idle\n"
                "run 0.6\n"
                "expect timescale = 0\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect field Getaway/BrakeLight MeshRenderer.materials = BrakeRed\n"),
            "");
}

// Escaping drives the same paths at EscapeSpeed; a leg's end stops the car, and the next leg
// drives on.
TEST_F(OpponentCarTest, AnEscapingCarDrivesLegAfterLegAtEscapeSpeed) {
  EXPECT_EQ(Run("run 2\n"
                "contact trigger-enter Hero Getaway/Zone\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Escape\n"
                "run 0.6\n"
                "expect enabled Getaway NavAgent = true\n"
                "expect field Getaway PathFollower.path = Paths/North\n"
                "expect field Getaway PathFollower.speed = 10\n"
                "expect field Getaway NavAgent.speed = 10\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"),
            "");
  int ends = 0;
  follower().onPathEnd.AddListener([&] { ++ends; });
  for (int frame = 0; frame < 60 * 10 && ends == 0; ++frame) driver.session().Step(1);
  ASSERT_EQ(ends, 1);
  const glm::vec3 legEnd = Object("Getaway").transform().position();
  EXPECT_EQ(Run("step 2\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "expect field Getaway PathFollower.path = Paths/East\n"
                "run 1.5\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Escape\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"),
            "");
  EXPECT_GT(Object("Getaway").transform().position().x, legEnd.x + 5.0f);  // along the second leg
}

// A parked idle car waits for its navigation agent to be enabled from outside before it brakes.
TEST_F(OpponentCarTest, AnIdleCarBrakesOnceItsAgentIsEnabled) {
  EXPECT_EQ(Run("run 1\n"
                "expect enabled Parked NavAgent = false\n"
                "expect field Parked/BrakeLight MeshRenderer.materials = TailLight\n"
                "enable Parked NavAgent\n"
                "step 2\n"
                "expect field Parked/BrakeLight MeshRenderer.materials = BrakeRed\n"
                "expect field Parked MyCarAI::OpponentCarAI.State = Idle\n"),
            "");
}

// A hit that leaves an idle car alive sends it to OnHit even while it waits for its agent.
TEST_F(OpponentCarTest, AnIdleCarWaitingForItsAgentIsStillArrestedByAHit) {
  EXPECT_EQ(Run("run 1\n"), "");
  parked().ApplyCollisonDamage(10.0f);
  EXPECT_EQ(Run("step 2\n"
                "expect field Parked MyCarAI::OpponentCarAI.isArrested = true\n"
                "expect field Parked/BrakeLight MeshRenderer.materials = BrakeRed\n"),
            "");
  EXPECT_EQ(LogCount("Reports: Say Parked LevelFail"), 1);
}

// Disabling the component brings the patrol to a halt; enabling it again drives on.
TEST_F(OpponentCarTest, ADisabledCarHaltsAndDrivesOnWhenEnabled) {
  // The patrol sees it at its next half-second check; the agent then brakes to a halt.
  EXPECT_EQ(Run("run 2\ndisable Getaway MyCarAI::OpponentCarAI\nrun 0.55\n"
                "expect field Getaway PathFollower.isPaused = true\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = false\n"
                "run 1\n"),
            "");
  const glm::vec3 haltedAt = Object("Getaway").transform().position();
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_LT(glm::distance(Object("Getaway").transform().position(), haltedAt), 0.01f);
  EXPECT_EQ(Run("enable Getaway MyCarAI::OpponentCarAI\nrun 1.5\n"
                "expect field Getaway MyCarAI::OpponentCarAI.isMoving = true\n"),
            "");
  EXPECT_GT(glm::distance(Object("Getaway").transform().position(), haltedAt), 2.0f);
}

// The police car finds the opponent car by its registered name and rams it for 10.
TEST_F(OpponentCarTest, ThePoliceCarRamsTheOpponentCar) {
  EXPECT_EQ(Run("contact collision-enter Police Getaway speed 12\n"  // a car's first contact never counts
                "contact collision-exit Police Getaway\n"
                "run 0.6\n"
                "contact collision-enter Police Getaway speed 12\n"
                "expect log contains \"Apply Damage TO Car\"\n"
                "expect field Getaway MyCarAI::OpponentCarAI.Health.Health = 15\n"
                "expect field Getaway MyCarAI::OpponentCarAI.State = Escape\n"),
            "");
}

// The bar over the car shows its share of full health during play, and hides once it is dead.
TEST_F(OpponentCarTest, TheHealthBarFollowsTheCarsHealthDuringPlay) {
  const struct {
    const char* name;
    bool started;
    bool over;
    float health;
    float widthAfter;
    bool shownAfter;
  } cases[] = {
      {"10 of 25", true, false, 10.0f, 0.4f, true},
      {"above full health", true, false, 50.0f, 1.0f, true},
      {"dead", true, false, 0.0f, 0.6f, false},
      {"before play", false, false, 10.0f, 0.6f, true},
      {"after the end", true, true, 10.0f, 0.6f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    platform::Transform& bar = Object("Getaway/HealthBar").transform();
    bar.SetLocalScale({0.6f, 0.2f, 0.3f});
    GameConstants::isGameStarted = c.started;
    GameConstants::isGameOver = c.over;
    car().Health.Health = c.health;
    EXPECT_EQ(Run("step\n"), "");
    EXPECT_EQ(bar.gameObject().activeSelf(), c.shownAfter);
    EXPECT_FLOAT_EQ(bar.localScale().x, c.widthAfter);
    EXPECT_FLOAT_EQ(bar.localScale().y, 0.2f);
    EXPECT_FLOAT_EQ(bar.localScale().z, 0.3f);
  }
}

}  // namespace
}  // namespace Prowler::test
