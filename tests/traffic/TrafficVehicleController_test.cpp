/*
 * Drives a small scene of traffic vehicles with script text and checks how time, damage messages,
 * trigger contacts and collisions change them. A case loads the scene, brings a vehicle into the
 * state it needs, raises one event, and then reads the controller's state, the path follower, the
 * nav agent and the static SpawnTraffic flag. Scripts hold their own expectations, and an empty
 * string from Run means that they held. Van is a civilian that waits to be started, while Foe and
 * Brute are enemies; Hero, Bystander and Police are the bodies that meet them.
 */
#include "traffic/TrafficVehicleController.h"

#include <string>

#include "TrafficTest.h"
#include "platform/core/Messages.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/HealthController.h"
#include "platform/packages/PathFollower.h"
#include "traffic/TrafficManager.h"

namespace Prowler::test {
namespace {

// The traffic-vehicles fixture, loaded and the van started as a spawner would.
class TrafficVehicleTest : public TrafficTest {
 protected:
  TrafficVehicleTest() { Load(); }

  // The constructor has already loaded the scene once, and the tables call this again for each
  // case, because a case leaves damage, states and the static SpawnTraffic flag changed. No time
  // runs here, so Foe is still Idle afterwards while Van is in Move.
  void Load() { EXPECT_EQ(Run("restart\nload vehicles.scene.json\ncall Van Prowler::TrafficVehicleController.StartMove\n"), ""); }

  // The three lookups dereference without a check, so the named object must exist in the scene and
  // carry the component.
  TrafficVehicleController& vehicle(const char* name) { return *Object(name).GetComponent<TrafficVehicleController>(); }
  platform::PathFollower& follower(const char* name) { return *Object(name).GetComponent<platform::PathFollower>(); }
  platform::NavAgent& agent(const char* name) { return *Object(name).GetComponent<platform::NavAgent>(); }
};

TEST_F(TrafficVehicleTest, EnemiesStartByThemselvesOthersWait) {
  // The scene is loaded afresh here without the StartMove call, as the fixture's own load has
  // already started Van. Foe is Idle after 0.9 s and in Move after 1.1 s, which places its own
  // start between the two, while Van stays put until it is called.
  EXPECT_EQ(Run("restart\nload vehicles.scene.json\nrun 0.9\n"
                "expect field Foe Prowler::TrafficVehicleController.State = Idle\n"
                "expect field Van Prowler::TrafficVehicleController.State = Idle\n"
                "run 0.2\n"
                "expect field Foe Prowler::TrafficVehicleController.State = Move\n"
                "expect field Foe PathFollower.speed = 6\n"
                "expect field Foe PathFollower.isRunning = true\n"
                "expect field Van Prowler::TrafficVehicleController.State = Idle\n"
                "expect field Van PathFollower.isRunning = false\n"
                "call Van Prowler::TrafficVehicleController.StartMove\n"
                "expect field Van PathFollower.speed = 4\n"
                "expect field Van PathFollower.isRunning = true\n"),
            "");
}

// Damage arrives as the "ApplyDamage" message; only living enemies take it.
TEST_F(TrafficVehicleTest, DamageHurtsEnemiesOnly) {
  // Vehicles begin with 100 health: 40 damage leaves 60, and 150 leaves 0 rather than -50. Exactly
  // 100 also kills, so reaching zero is enough. Foe goes from waiting straight to Escape, as no
  // time has run since the load.
  const struct {
    const char* name;
    const char* target;
    float damage;
    float health;
    TrafficCarState state;
  } cases[] = {
      {"an enemy that flees", "Foe", 40.0f, 60.0f, TrafficCarState::Escape},
      {"an enemy that stands", "Brute", 40.0f, 60.0f, TrafficCarState::Idle},
      {"an enemy hit beyond its health", "Foe", 150.0f, 0.0f, TrafficCarState::Dead},
      {"an enemy hit for all its health", "Brute", 100.0f, 0.0f, TrafficCarState::Dead},
      {"a civilian", "Van", 150.0f, 100.0f, TrafficCarState::Move},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    // The result is 1 for the civilian too: the message finds its receiver, and it is the vehicle
    // that leaves its health alone.
    EXPECT_EQ(platform::SendMessage(Object(c.target), "ApplyDamage", platform::Value(c.damage)), 1);
    EXPECT_FLOAT_EQ(vehicle(c.target).CarHealth.CurrentHealth, c.health);
    EXPECT_EQ(vehicle(c.target).State, c.state);
  }
  // Death stops a running follower.
  Load();
  // The 1.1 s let Foe set off first; a follower that had not started would pass the stopped check
  // without proving anything.
  EXPECT_EQ(Run("run 1.1\nexpect field Foe PathFollower.isRunning = true\n"
                "call Foe Prowler::TrafficVehicleController.ApplyDamage 150\n"
                "expect field Foe PathFollower.speed = 0\nexpect field Foe PathFollower.isRunning = false\n"),
            "");
}

TEST_F(TrafficVehicleTest, AFleeingEnemyRunsAtEscapeSpeedAndTheDeadStayDead) {
  // The two hits of 30 and 70 add up to exactly 100, so the second one kills. The third must
  // neither push health below 0 nor turn Dead back into Escape, and the last second of run time
  // shows that nothing sets the vehicle going again.
  EXPECT_EQ(Run("run 1.1\ncall Foe Prowler::TrafficVehicleController.ApplyDamage 30\n"
                "expect field Foe PathFollower.speed = 12\n"
                "expect field Foe PathFollower.isRunning = true\n"
                "call Foe Prowler::TrafficVehicleController.ApplyDamage 70\n"
                "expect field Foe Prowler::TrafficVehicleController.State = Dead\n"
                "call Foe Prowler::TrafficVehicleController.ApplyDamage 10\n"
                "expect field Foe Prowler::TrafficVehicleController.CarHealth.CurrentHealth = 0\n"
                "expect field Foe Prowler::TrafficVehicleController.State = Dead\n"
                "run 1\nexpect field Foe PathFollower.isRunning = false\n"),
            "");
}

// The van stops for a detected body that is not part of a player car, and drives on only when
// that body leaves while the agent stands at speed 0.
TEST_F(TrafficVehicleTest, StopsForThePlayerAndResumesWhenItLeaves) {
  // No time runs between the contact and the checks, so pauseLeft still shows the full 100 that
  // the stop has set.
  EXPECT_EQ(Run("contact trigger-enter Hero Van\n"
                "expect field Van Prowler::TrafficVehicleController.State = Idle\n"
                "expect field Van Prowler::TrafficVehicleController.moving = false\n"
                "expect static Prowler::TrafficManager.SpawnTraffic = false\n"
                "expect field Van PathFollower.isPaused = true\n"
                "expect field Van PathFollower.pauseLeft = 100\n"
                "expect field Van NavAgent.speed = 0\n"),
            "");
  // A speed above 0 makes the agent look as if it were under way, so Hero's leaving must not
  // resume the van.
  agent("Van").speed = 2.0f;
  EXPECT_EQ(Run("contact trigger-exit Hero Van\nexpect field Van Prowler::TrafficVehicleController.moving = false\n"), "");
  // With the agent back at 0 the two exits differ only in the body: Bystander's changes nothing,
  // then Hero's restores the follower and the agent to speed 4 and turns spawning on again.
  agent("Van").speed = 0.0f;
  EXPECT_EQ(Run("contact trigger-exit Bystander Van\nexpect field Van Prowler::TrafficVehicleController.moving = false\n"
                "contact trigger-exit Hero Van\n"
                "expect field Van Prowler::TrafficVehicleController.State = Move\n"
                "expect field Van Prowler::TrafficVehicleController.moving = true\n"
                "expect static Prowler::TrafficManager.SpawnTraffic = true\n"
                "expect field Van PathFollower.isPaused = false\n"
                "expect field Van PathFollower.speed = 4\n"
                "expect field Van NavAgent.speed = 4\n"),
            "");
}

// A detected body leaving sets any vehicle whose agent stands at speed 0 moving, also one that
// never stopped for anyone: an enemy still waiting to start sets off at once. A vehicle whose
// agent is running, an undetected body and a dead vehicle change nothing.
TEST_F(TrafficVehicleTest, LeavingAVehicleAtAgentSpeedZeroSetsItMoving) {
  // One row varies one condition of the exit: the body, the vehicle's state or the agent's speed.
  // The running column also gives the expected SpawnTraffic, since a vehicle that sets off turns
  // spawning on as well.
  struct Case {
    const char* name;
    const char* setUp;
    const char* body;
    const char* state;
    bool running;
  };
  const Case cases[] = {
      {"an enemy not started yet", "", "Hero", "Move", true},
      {"an undetected body", "", "Bystander", "Idle", false},
      {"a dead enemy", "set Foe Prowler::TrafficVehicleController.State Dead\n", "Hero", "Dead", false},
      {"an agent already running", "set Foe NavAgent.speed 3\n", "Hero", "Idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    // The agent's speed is zeroed before the script runs, so that the last row's set-up can
    // overwrite it with 3.
    agent("Foe").speed = 0.0f;
    // Spawning starts out switched off, so a true afterwards can come only from the vehicle's
    // reaction to the exit.
    TrafficManager::SpawnTraffic = false;
    EXPECT_EQ(Run(std::string(c.setUp) + "contact trigger-exit " + c.body + " Foe\n" +
                  "expect field Foe Prowler::TrafficVehicleController.State = " + c.state + "\n" +
                  "expect field Foe PathFollower.isRunning = " + (c.running ? "true" : "false") + "\n" +
                  "expect static Prowler::TrafficManager.SpawnTraffic = " + (c.running ? "true" : "false") + "\n"),
              "");
    // Foe takes up 6, the same speed as when it starts by itself after its delay, and the agent
    // gets it as well as the follower.
    if (c.running) {
      EXPECT_FLOAT_EQ(agent("Foe").speed, 6.0f);
      EXPECT_FLOAT_EQ(follower("Foe").speed, 6.0f);
      EXPECT_TRUE(vehicle("Foe").moving);
    }
  }
}

TEST_F(TrafficVehicleTest, IgnoresWhatItNeedNotStopFor) {
  // In each row one reason alone keeps the vehicle going. The player car is touched through its
  // child Seat, so the car has to be recognised from a part of it. Foe needs its 1.1 s because
  // moving is expected to be true, and it has not set off right after a load. The dead van keeps
  // moving at true, since its state is set directly and no damage has stopped it.
  const struct {
    const char* name;
    const char* body;
    const char* zone;
    const char* setUp;
  } cases[] = {
      {"an undetected tag", "Bystander", "Van", ""},
      {"a player car", "Police/Seat", "Van", ""},
      {"stopping switched off", "Hero", "Van", "set Van Prowler::TrafficVehicleController.StopForPlayer false\n"},
      {"an enemy", "Hero", "Foe", "run 1.1\n"},
      {"a dead vehicle", "Hero", "Van", "set Van Prowler::TrafficVehicleController.State Dead\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string(c.setUp) + "contact trigger-enter " + c.body + " " + c.zone + "\n"
                  "expect field " + c.zone + " Prowler::TrafficVehicleController.moving = true\n"
                  "expect field " + c.zone + " PathFollower.isPaused = false\n"
                  "expect static Prowler::TrafficManager.SpawnTraffic = true\n"),
              "");
  }
}

// What the van runs into faster than 5 m/s among its detected tags is hurt by the impact speed,
// both as vehicle damage and as character damage; player cars and slow bumps are spared.
TEST_F(TrafficVehicleTest, HurtsDetectedBodiesItRunsInto) {
  // Damage is the speed with its fraction dropped: 12.7 costs 12, leaving 88, where rounding would
  // leave 87. The gentle row sits exactly on 5, which still spares the hero. Foe at 8 loses 8 and
  // keeps 92.
  const struct {
    const char* name;
    const char* body;
    float speed;
    float heroHealth;
    float foeHealth;
  } cases[] = {
      {"the hero, hard", "Hero", 12.7f, 88.0f, 100.0f},
      {"the hero, gently", "Hero", 5.0f, 100.0f, 100.0f},
      {"an enemy vehicle", "Foe", 8.0f, 100.0f, 92.0f},
      {"a player car", "Police", 20.0f, 100.0f, 100.0f},
      {"an undetected tag", "Bystander", 20.0f, 100.0f, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    EXPECT_EQ(Run(std::string("contact collision-enter Van ") + c.body + " speed " + std::to_string(c.speed) + "\n"), "");
    // Both healths are read in every row, so a hit on one body that also hurt the other would
    // show.
    EXPECT_FLOAT_EQ(Object("Hero").GetComponent<platform::HealthController>()->currentHealth, c.heroHealth);
    EXPECT_FLOAT_EQ(vehicle("Foe").CarHealth.CurrentHealth, c.foeHealth);
  }
  Load();
  // A dead van hurts nobody: the same hit at 20 from a living one is well above the limit and
  // would cost the hero health.
  EXPECT_EQ(Run("set Van Prowler::TrafficVehicleController.State Dead\ncontact collision-enter Van Hero speed 20\n"), "");
  EXPECT_FLOAT_EQ(Object("Hero").GetComponent<platform::HealthController>()->currentHealth, 100.0f);
}

}  // namespace
}  // namespace Prowler::test
