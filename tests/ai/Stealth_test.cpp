/*
 * Plays the stealth scene through the script driver and checks how guards, their detection cones
 * and the security camera react to the hero and to bodies. A test places the hero or shoots a
 * guard, lets the simulation step, and then reads guard state, object visibility, animator values
 * and log lines. A bust, an alert and a death are separate outcomes, told apart by the bust
 * camera, the State field and BustedPlayer. Expected log counts rely on the fixture clearing the
 * log after loading, and positions rely on the scene's layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "ai/DetectionLight.h"
#include "ai/SecurityCamera.h"
#include "ai/SecurityGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/PathFollower.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

using Guard = SecurityGuard;

// The stealth fixture, loaded with the game started; the hero is moved by placing it and letting
// the physics world step.
class StealthTest : public ::testing::Test {
 protected:
  StealthTest() { Load(); }

  // Restarts and loads, sets the started flag, steps twice so that the objects come up with that
  // flag, and clears the log last. LogCount() therefore sees nothing from startup. Tests with
  // several cases call this again to begin each from the same scene.
  void Load(bool started = true) {
    EXPECT_EQ(Run(std::string("restart\nload stealth.scene.json\nset static GameConstants.isGameStarted ") +
                  (started ? "true" : "false") + "\nstep 2\nlog clear\n"),
              "");
  }

  std::string Run(std::string_view text) { return driver.Run(text); }

  // Placing alone triggers nothing; the steps give the physics world time to report the hero
  // entering or leaving a cone.
  void HeroAt(float x, float z) {
    EXPECT_EQ(Run("place TPS " + std::to_string(x) + " 0 " + std::to_string(z) + "\nstep 3\n"), "");
  }
  void HeroAway() { HeroAt(0.0f, -40.0f); }

  // Skips weapon and ray and hands the guard a made-up hit 1.2 above its position. This works at
  // any distance and does not depend on what stands in between.
  void Shoot(std::string_view name, float damage) {
    platform::RaycastHit hit;
    hit.point = Object(name).transform().position() + glm::vec3{0.0f, 1.2f, 0.0f};
    hit.normal = {0.0f, 0.0f, -1.0f};
    guard(name).ApplyDamage(damage, hit);
  }

  // Counts lines that contain the text, not occurrences, so two matches in one line are one. A
  // shorter text matches more: "Alert Guard" also counts "Alert Guard : Walker".
  [[nodiscard]] int LogCount(std::string_view text) {
    const auto& lines = engine().log().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  platform::Engine& engine() { return driver.engine(); }
  // The path must exist, because the result is dereferenced unchecked. Tests that ask whether an
  // object is still there use FindPath() or "expect exists" instead.
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  Guard& guard(std::string_view name) { return *Object(name).GetComponent<Guard>(); }
  [[nodiscard]] bool Shown(std::string_view path) { return Object(path).activeInHierarchy(); }
  // Distance on the ground plane: the height difference is dropped, so standing slightly above or
  // below the point does not count.
  [[nodiscard]] float DistanceFrom(std::string_view name, glm::vec3 point) {
    glm::vec3 offset = Object(name).transform().position() - point;
    offset.y = 0.0f;
    return glm::length(offset);
  }

  // Members are built before the constructor's body runs, so Load() can already use the driver
  // there.
  prowler::test::ScriptDriver driver{{.folder = "ai", .scriptName = "stealth.scenario"}};
};

TEST_F(StealthTest, GuardsStartTheirDutyWithBustCamerasHiddenAndIgnoringConesOff) {
  // The scene leaves PostGuard's cone on and Deaf's off; later tests depend on this difference.
  EXPECT_FALSE(Shown("PostGuard/DetectionCam"));
  EXPECT_TRUE(Shown("PostGuard/DetectionLight"));
  EXPECT_FALSE(Shown("Deaf/DetectionLight"));
  EXPECT_TRUE(guard("Walker").SplineAgent);
  EXPECT_TRUE(guard("Walker").navagent);
  EXPECT_EQ(Run("run 3\n"
                "expect log contains \"*** Start Moving\"\n"
                "expect anim Walker isWalking = true\n"
                "expect anim Idler isWalking != true\n"
                "expect anim PostGuard isWalking != true\n"),
            "");
  // The walker heads down its route, away from its first point; the guard with an empty route
  // and the one at its post stay where they stood.
  EXPECT_LT(Object("Walker").transform().position().z, -6.0f);
  EXPECT_LT(DistanceFrom("Idler", {30.0f, 0.0f, 0.0f}), 1e-3f);
  EXPECT_LT(DistanceFrom("PostGuard", {0.0f, 0.0f, 0.0f}), 1e-3f);
}

// One placement of the hero in front of PostGuard with the expected outcome. The log text must
// appear on exactly one line.
struct SightCase {
  const char* name;
  bool alerted;   // the guard was already alerted
  float heroX;    // the hero steps in at (heroX, 0, 6): x > 0 behind the wall
  bool busted;    // the bust camera shows
  bool aiming;    // the guard aims at the hero
  const char* log;
};

TEST_F(StealthTest, AConeSeesTheHeroOnlyThroughAClearLine) {
  const SightCase cases[] = {
      {"behind the wall", false, 1.0f, false, false, "Player Detected"},
      {"behind the wall, alerted", true, 1.0f, false, true, "Player Detected"},
      {"in the clear", false, -1.0f, true, true, "Hit : TPS"},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    // Set before the hero steps in, since the guard's reaction depends on the state it is in at
    // that moment.
    if (c.alerted) guard("PostGuard").State = Guard::GuardState::Alerted;
    HeroAt(c.heroX, 6.0f);
    EXPECT_EQ(Run("expect log contains \"Player Enter Trigger\"\n"), "");
    EXPECT_EQ(LogCount(c.log), 1);
    EXPECT_EQ(Shown("PostGuard/DetectionCam"), c.busted);
    // A bust swaps the two: the cone goes off as the bust camera comes on. An alerted guard behind
    // the wall aims without a bust, so its cone stays on.
    EXPECT_EQ(Shown("PostGuard/DetectionLight"), !c.busted);
    EXPECT_EQ(guard("PostGuard").BustedPlayer, c.aiming);
    EXPECT_EQ(Run(std::string("expect anim PostGuard isFiring ") + (c.aiming ? "=" : "!=") + " true\n"), "");
    // A bust turns the first other living guard to aim at the hero.
    EXPECT_EQ(guard("Walker").BustedPlayer, c.busted);
    // With the game manager present this line must not appear; the next test hides the manager and
    // expects it once.
    EXPECT_EQ(LogCount("Busted By Security Guard"), 0);
  }
}

TEST_F(StealthTest, WithoutTheGameManagerABustInvolvesNoOtherGuard) {
  // The bust itself still happens without the manager. What is lost is turning another guard
  // towards the hero, and the log line takes its place.
  EXPECT_EQ(Run("hide GameManager\n"), "");
  HeroAt(-1.0f, 6.0f);
  EXPECT_TRUE(Shown("PostGuard/DetectionCam"));
  EXPECT_FALSE(guard("Walker").BustedPlayer);
  EXPECT_EQ(LogCount("Busted By Security Guard"), 1);
}

TEST_F(StealthTest, ABustedGuardNeitherAimsAgainNorLooksAround) {
  HeroAt(-1.0f, 6.0f);
  Guard& post = guard("PostGuard");
  const glm::vec3 before = Object("PostGuard").transform().position();
  post.playerPosition = {0.0f, 0.0f, 5.0f};
  // The same spot and call make an unbusted PostGuard circle and end up 15 degrees further round.
  // Here the unchanged position after five seconds shows that the circling never began.
  post.LookForPlayer();
  EXPECT_EQ(Run("run 5\n"), "");
  EXPECT_EQ(post.State, Guard::GuardState::Normal);  // never alerted by its own bust
  EXPECT_FLOAT_EQ(glm::length(Object("PostGuard").transform().position() - before), 0.0f);
}

TEST_F(StealthTest, NothingIsNoticedBeforeTheGameStarts) {
  // Three things that raise a reaction in a started game follow: a dead guard in PostGuard's cone,
  // the hero in that cone, and the hero in the camera's cone. The body has to be placed after the
  // shot, which takes effect even before the start.
  Load(false);
  EXPECT_EQ(Run("set Cctv Prowler::SecurityCamera.NoRotation true\n"), "");
  Shoot("Deaf", 1.0f);
  EXPECT_EQ(Run("place Deaf -1 0 6\n"), "");
  HeroAt(-1.0f, 6.0f);
  HeroAt(-20.0f, 5.0f);
  EXPECT_FALSE(Shown("PostGuard/DetectionCam"));
  EXPECT_EQ(guard("PostGuard").State, Guard::GuardState::Normal);
  EXPECT_EQ(guard("Walker").State, Guard::GuardState::Normal);
  EXPECT_EQ(Run("expect log lacks \"Player Enter Trigger\"\nexpect log lacks \"Dead Body\"\n"), "");
}

TEST_F(StealthTest, ACameraSightingSendsTheFirstLivingPatrolGuardToTheSpot) {
  // Holding the camera still keeps its cone over (-20, 5), so the hero is seen there whatever the
  // time.
  EXPECT_EQ(Run("set Cctv Prowler::SecurityCamera.NoRotation true\nrun 1\n"), "");
  HeroAt(-20.0f, 5.0f);
  Guard& walker = guard("Walker");
  EXPECT_EQ(LogCount("Alert Guard : Walker"), 1);
  EXPECT_EQ(walker.State, Guard::GuardState::Alerted);
  // An exact zero is intended: the guard must remember the very spot where the hero stood, and
  // these coordinates have no rounding.
  EXPECT_EQ(glm::length(walker.playerPosition - glm::vec3{-20.0f, 0.0f, 5.0f}), 0.0f);
  EXPECT_EQ(Run("expect anim Walker isRunning = true\nexpect playing Walker = true\n"), "");
  // The hero slips away; the guard runs to where it stood and aims on arrival.
  HeroAt(-30.0f, -30.0f);
  EXPECT_EQ(Run("run 20\n"), "");
  EXPECT_LT(DistanceFrom("Walker", {-20.0f, 0.0f, 5.0f}), 2.0f);
  EXPECT_TRUE(walker.BustedPlayer);
  EXPECT_FALSE(walker.oneTimeOnly);
  EXPECT_EQ(LogCount("***** Look At Player"), 1);
  EXPECT_EQ(Run("expect anim Walker isFiring = true\n"), "");
  // Arriving and aiming is not a bust, so the guard's own bust camera stays hidden.
  EXPECT_FALSE(Shown("Walker/DetectionCam"));
  // This line belongs to the case where no patrol guard can be called, tested further down.
  EXPECT_EQ(LogCount("Busted By Security Camera"), 0);
}

TEST_F(StealthTest, CamerasSwitchedOffLetTheHeroPass) {
  // Even a camera held still over the hero's spot must miss it once its cone is off. The guards'
  // cones are not touched by the switch.
  EXPECT_EQ(Run("set Cctv Prowler::SecurityCamera.NoRotation true\n"
                "call Switch Prowler::DisableCameras.StopCameras\n"
                "expect active Cctv/Head/Cone = false\n"
                "expect active PostGuard/DetectionLight = true\n"),
            "");
  HeroAt(-20.0f, 5.0f);
  EXPECT_EQ(LogCount("Player Enter Trigger"), 0);
  EXPECT_EQ(guard("Walker").State, Guard::GuardState::Normal);
}

TEST_F(StealthTest, ACameraWithNoPatrolGuardToCallOnlyRaisesTheAlarm) {
  EXPECT_EQ(Run("set Cctv Prowler::SecurityCamera.NoRotation true\n"), "");
  // A damage of 1 kills at once, as guards start with a health of 1. With Walker and Idler dead,
  // the three guards still alive are not ones a sighting may call, so they stay Normal.
  Shoot("Walker", 1.0f);
  Shoot("Idler", 1.0f);
  HeroAt(-20.0f, 5.0f);
  EXPECT_EQ(LogCount("Busted By Security Camera"), 1);
  EXPECT_EQ(LogCount("Alert Guard"), 0);
  for (const char* name : {"PostGuard", "Deaf", "Victim"}) EXPECT_EQ(guard(name).State, Guard::GuardState::Normal) << name;
}

TEST_F(StealthTest, ADeadGuardInACameraSweepRaisesOneAlarm) {
  // Alive, the guard at the edge of the sweep is no alarm.
  EXPECT_EQ(Run("run 7\n"), "");
  EXPECT_EQ(LogCount("Dead Body"), 0);
  Shoot("Victim", 1.0f);
  // Long enough for the cone to pass the body repeatedly, yet one report is expected because
  // DetectedBody remembers the first.
  EXPECT_EQ(Run("run 14\n"), "");
  EXPECT_EQ(LogCount("*** Dead Body Detected"), 1);
  // Unlike a sighting of the hero, which goes to a patrol guard, a body can call the guard at its
  // post.
  EXPECT_EQ(LogCount("Alert Guard : PostGuard"), 1);  // the first guard alive and not alerted
  EXPECT_TRUE(Object("Cctv/Head/Cone").GetComponent<DetectionLight>()->DetectedBody);
  EXPECT_EQ(guard("PostGuard").State, Guard::GuardState::Alerted);
  EXPECT_EQ(LogCount("Alert Guard : Walker"), 0);
}

TEST_F(StealthTest, ADeadGuardInAGuardsConeAlertsThatGuard) {
  Shoot("Deaf", 1.0f);
  EXPECT_EQ(Run("place Deaf -1 0 6\nstep 3\n"), "");
  EXPECT_EQ(LogCount("*** Dead Body Detected"), 1);
  EXPECT_EQ(guard("PostGuard").State, Guard::GuardState::Alerted);
  // The guard whose cone found the body is alerted directly, so no line about calling a guard is
  // logged.
  EXPECT_EQ(LogCount("Alert Guard"), 0);
  // Out and in again: the cone has reported its body.
  EXPECT_EQ(Run("place Deaf 10 0 0\nstep 3\nplace Deaf -1 0 6\nstep 3\n"), "");
  EXPECT_EQ(LogCount("*** Dead Body Detected"), 1);
}

TEST_F(StealthTest, TheCameraSweepsAndStopsOnceDestroyed) {
  EXPECT_EQ(Run("run 1\n"), "");
  auto& camera = *Object("Cctv").GetComponent<SecurityCamera>();
  platform::Transform& head = Object("Cctv/Head").transform();
  const float expected = std::sin(camera._Time / camera._Period) * camera._Angle;
  const glm::vec3 angles = head.localEulerAngles();
  // Euler angles may be stored a full turn apart: 320 against an expected -40 differs by 360,
  // which the remainder folds to 0.
  EXPECT_NEAR(std::remainder(angles.z - expected, 360.0f), 0.0f, 1e-2f);
  // Near the middle of the sweep a head that never turned would pass the check above, so the swing
  // has to be large.
  EXPECT_GT(std::abs(expected), 30.0f);  // a second into the sweep, well swung out
  EXPECT_NEAR(angles.x, 0.0f, 1e-2f);
  EXPECT_NEAR(angles.y, 0.0f, 1e-2f);

  const float heightBefore = head.position().y;
  // The component is gone after the next step, so `camera` must not be used below. The head's
  // object stays, which keeps `head` usable.
  camera.DestroyCamera();
  EXPECT_EQ(Run("step 1\nexpect playing Cctv = true\n"), "");
  EXPECT_EQ(Object("Cctv").GetComponent<SecurityCamera>(), nullptr);
  EXPECT_EQ(Object("Cctv/Head").layer(), 2);
  EXPECT_FALSE(Shown("Cctv/Head/Cone"));
  ASSERT_NE(Object("Cctv/Head").GetComponent<platform::RigidBody>(), nullptr);
  EXPECT_EQ(Run("run 1\n"), "");
  EXPECT_LT(head.position().y, heightBefore - 1.0f);  // the head falls off
  HeroAt(-20.0f, 5.0f);
  EXPECT_EQ(LogCount("Player Enter Trigger"), 0);
  EXPECT_EQ(guard("Walker").State, Guard::GuardState::Normal);
}

TEST_F(StealthTest, HalfAHitHurtsAndTheSecondKillsLeavingTheBody) {
  Shoot("PostGuard", 0.5f);
  Guard& post = guard("PostGuard");
  // Health goes from 1 to 0.5 and then to 0, and death comes at 0.
  EXPECT_FLOAT_EQ(post.Health, 0.5f);
  EXPECT_FALSE(post.isDead);
  EXPECT_EQ(Run("expect playing PostGuard = true\nexpect exists Splash = true\n"), "");
  Shoot("PostGuard", 0.5f);
  EXPECT_FLOAT_EQ(post.Health, 0.0f);
  EXPECT_TRUE(post.isDead);
  EXPECT_EQ(post.State, Guard::GuardState::Dead);
  EXPECT_EQ(LogCount("*** IS Dead"), 1);
  EXPECT_FALSE(Shown("PostGuard/DetectionLight"));
  // The splash of the hit removes itself, so the run has to outlast it.
  EXPECT_EQ(Run("expect anim PostGuard isDead = true\nrun 2.1\nexpect exists Splash = false\n"), "");
  EXPECT_EQ(Object("PostGuard").GetComponent<platform::PathFollower>(), nullptr);
  EXPECT_EQ(Object("PostGuard").GetComponent<platform::AudioSource>(), nullptr);
  EXPECT_TRUE(engine().FindPath("PostGuard") != nullptr);  // the body stays
  // The dead neither hear nor aim nor see.
  post.Alert();
  post.LookAtPlayer();
  // This is the spot where a living PostGuard busts the hero at once.
  HeroAt(-1.0f, 6.0f);
  EXPECT_EQ(post.State, Guard::GuardState::Dead);
  EXPECT_FALSE(post.BustedPlayer);
  EXPECT_EQ(LogCount("Player Enter Trigger"), 0);
}

TEST_F(StealthTest, AGuardWithItsConeOffNeverDetectsButCanBeAlerted) {
  // Six units in front of Deaf, well within the reach that PostGuard's cone has, so the missing
  // cone is what prevents detection.
  HeroAt(10.0f, 6.0f);
  Guard& deaf = guard("Deaf");
  EXPECT_FALSE(deaf.BustedPlayer);
  EXPECT_EQ(LogCount("Player Enter Trigger"), 0);
  deaf.Alert();
  EXPECT_EQ(deaf.State, Guard::GuardState::Alerted);
  // An alert takes the hero's current position even though this guard never saw it.
  EXPECT_EQ(glm::length(deaf.playerPosition - glm::vec3{10.0f, 0.0f, 6.0f}), 0.0f);
}

TEST_F(StealthTest, ALookAroundOrbitsTheLastSpotAndReturnsToDuty) {
  Guard& post = guard("PostGuard");
  // The guard stands at the origin, so this spot gives a circle of radius 5.
  post.playerPosition = {0.0f, 0.0f, 5.0f};
  post.LookForPlayer();
  EXPECT_EQ(post.State, Guard::GuardState::Alerted);
  EXPECT_EQ(Run("run 2\nexpect anim PostGuard isFiring = true\n"), "");
  // Halfway through, the guard still circles and aims; two seconds later it is back to Normal and
  // idle.
  EXPECT_EQ(post.State, Guard::GuardState::Alerted);
  EXPECT_EQ(Run("run 2\nexpect anim PostGuard isIdle = true\nexpect anim PostGuard isFiring = false\n"), "");
  EXPECT_EQ(post.State, Guard::GuardState::Normal);
  // 25 steps of 15 degrees about the spot: 375 degrees, so 15 degrees on from where it stood.
  const glm::vec3 at = Object("PostGuard").transform().position();
  EXPECT_NEAR(glm::length(at - post.playerPosition), 5.0f, 1e-3f);
  // Measured at the spot, from the line back to the origin. At 15 degrees x is about 1.29 and z
  // about 0.17, so the angle comes from 1.29 over 4.83. The absolute value accepts either
  // direction of turning.
  EXPECT_NEAR(glm::degrees(std::atan2(std::abs(at.x), 5.0f - at.z)), 15.0f, 1e-2f);
}

TEST_F(StealthTest, WithoutTheHeroAnAlertOnlyStopsTheGuard) {
  // The walker is under way before the hero is hidden, so that stopping it can be observed.
  EXPECT_EQ(Run("run 2\nhide TPS\n"), "");
  Guard& walker = guard("Walker");
  const glm::vec3 before = Object("Walker").transform().position();
  walker.Alert();
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_EQ(walker.State, Guard::GuardState::Alerted);
  // Leaves room for a little movement while it comes to a halt, but not for two seconds of
  // walking.
  EXPECT_LT(glm::length(Object("Walker").transform().position() - before), 0.5f);
  walker.LookAtPlayer();
  // Aiming sets the flag even with no hero to turn to.
  EXPECT_TRUE(walker.BustedPlayer);
}

}  // namespace
}  // namespace Prowler::test
