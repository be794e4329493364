/*
 * Runs whole characters in a started scene and judges them by state, reports, animation flags and
 * what is left of their objects. Time moves through the step and run lines of the scripts, while
 * direct calls such as a hit are checked at once. Load attaches listeners that count reports in a
 * map keyed by character and hook. Where a table row needs a fresh character it loads the scene
 * again, and references taken before that are stale.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "ai/AI_SphereSensor.h"
#include "ai/HumanAI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/AiController.h"
#include "platform/packages/HealthController.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/ScriptDriver.h"

namespace AIPackage::test {
namespace {

// The humans fixture scene, loaded and started, with every report of every character counted
// by the callback it raised.
class HumanAITest : public ::testing::Test {
 protected:
  HumanAITest() { Load(); }

  // The step lets the characters start before they are looked up. The counts are cleared before
  // the new listeners are attached, so a table row does not inherit the reports of the one before.
  // Listeners belong to the characters of this load, hence the new call for each name.
  void Load() {
    EXPECT_EQ(Run("restart\nload humans.scene.json\nstep 1\n"), "");
    reports.clear();
    for (const char* name : {"Civilian", "Suspect", "Gunman", "Walker", "Brute"}) Count(name);
  }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  // Puts the hero `dx`, `dz` metres from the character and lets the physics notice it.
  void HeroNear(std::string_view name, float dx, float dz) {
    // The offset runs along the world axes and ignores the way the character faces. The hero is
    // placed at height 0 whatever the character's height.
    const glm::vec3 at = Object(name).transform().position() + glm::vec3{dx, 0.0f, dz};
    EXPECT_EQ(Run("place Hero " + std::to_string(at.x) + " 0 " + std::to_string(at.z) + "\nstep 4\n"), "");
  }

  platform::Engine& engine() { return driver.engine(); }
  // The path must exist, because the result is dereferenced. Use Exists for objects that may have
  // been removed.
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  HumanAI& Human(std::string_view name) { return *Object(name).GetComponent<HumanAI>(); }
  [[nodiscard]] bool Exists(std::string_view path) { return engine().FindPath(path) != nullptr; }
  // Reading a count creates an entry of 0 if there is none. After this call the map is no longer
  // empty, so a test that checks for an empty map must not call it first. The total is not
  // affected.
  [[nodiscard]] int Reports(const std::string& name, const char* hook) { return reports[name + " " + hook]; }
  [[nodiscard]] int TotalReports() const {
    int total = 0;
    for (const auto& [key, times] : reports) total += times;
    return total;
  }

  prowler::test::ScriptDriver driver{{.folder = "ai", .scriptName = "humans.scenario"}};
  std::map<std::string, int> reports;  // "Character Hook" -> times raised

 private:
  // The name is copied into each listener because the string passed in is a temporary that ends
  // with the call.
  void Count(const std::string& name) {
    Prowler::CallBacks& hooks = Human(name).callBacks;
    hooks.OnLevelComplete.AddListener([this, name] { ++reports[name + " LevelComplete"]; });
    hooks.OnLevelFailed.AddListener([this, name] { ++reports[name + " LevelFailed"]; });
    hooks.OnKillCount.AddListener([this, name] { ++reports[name + " KillCount"]; });
    hooks.OnObjectiveComplete.AddListener([this, name] { ++reports[name + " ObjectiveComplete"]; });
  }
};

// Most of what is checked here is absent from the start or changed by it: the character adopts its
// sensor, agent and sound. The sensor shares the tag list of the detection settings instead of
// copying it, so a later change to those tags reaches it.
TEST_F(HumanAITest, StartingCreatesTheSensorAgentAndSoundAndHoldsTheLimbs) {
  HumanAI& suspect = Human("Suspect");
  platform::GameObject* sensorObject = engine().FindPath("Suspect/Sensor");
  ASSERT_NE(sensorObject, nullptr);
  EXPECT_EQ(sensorObject->layer(), HumanAI::kSensorLayer);
  auto* sensor = sensorObject->GetComponent<AI_SphereSensor>();
  ASSERT_NE(sensor, nullptr);
  EXPECT_EQ(suspect.Sensor.Get(), sensor);
  EXPECT_EQ(sensor->AIComponent.Get(), &suspect);
  EXPECT_FLOAT_EQ(sensor->SensorRadius, suspect.Detection.maxDetectDistance);
  EXPECT_TRUE(sensor->tagsToDetect.SharesListWith(suspect.Detection.TagsToDetect));
  ASSERT_TRUE(suspect.agent);
  EXPECT_FLOAT_EQ(suspect.agent->stoppingDistance, HumanAI::kDefaultStoppingDistance);
  ASSERT_TRUE(suspect.sound);
  EXPECT_FALSE(suspect.sound->playOnAwake);
  EXPECT_TRUE(suspect.anim);
  // The limb stays kinematic so that physics does not pull it about while the character is alive;
  // a ragdoll death releases it.
  EXPECT_TRUE(Object("Suspect/Limb").GetComponent<platform::RigidBody>()->isKinematic);
  EXPECT_FALSE(Object("Gunman/Muzzle").activeSelf());
}

// Such a character has no sensor or agent of its own. Its health passes to the kit's controller,
// and hits are taken from there: 80 less 50 leaves 30 even for a head shot.
TEST_F(HumanAITest, AKitDrivenHostileOnlyHandsItsHealthToTheKit) {
  HumanAI& brute = Human("Brute");
  auto& controller = *Object("Brute").GetComponent<platform::AiController>();
  EXPECT_FALSE(Exists("Brute/Sensor"));
  EXPECT_FALSE(brute.agent);
  EXPECT_FLOAT_EQ(controller.maxHealth, 80.0f);
  // Each hit costs at most the upper-body damage, whatever part it lands on.
  brute.ApplyDamage(DamagePoint::HeadShot);
  EXPECT_FLOAT_EQ(controller.currentHealth, 30.0f);
  EXPECT_FLOAT_EQ(brute.Health.Health, 30.0f);
  // The kit's health is the one that counts, every physics step.
  controller.currentHealth = 25.0f;
  EXPECT_EQ(Run("step 2\n"), "");
  EXPECT_FLOAT_EQ(brute.Health.Health, 25.0f);
  // From 25 the lower-body hit reaches 0, so it costs more here than the 20 that the suspect loses
  // in the table below. The result stops at zero.
  brute.ApplyDamage(DamagePoint::LowerBody);
  EXPECT_FLOAT_EQ(controller.currentHealth, 0.0f);
  EXPECT_EQ(brute.AI_State, State::Dead);
  EXPECT_TRUE(brute.isDead);
}

// One hit that is meant to be survived, with the state and the single report it leads to.
struct HitCase {
  const char* name;
  Reaction reaction;
  float health;
  DamagePoint at;
  float healthAfter;
  State stateAfter;
  const char* report;  // the callback raised, or "" for none
};

// Damage and reaction are separate. A head shot costs 100, which is why that row starts at 150; a
// hit on no part costs nothing but still triggers the reaction. Without a configured reaction the
// character becomes alert, while the level and kill reactions report and leave it idle.
TEST_F(HumanAITest, AHitCostsItsBodyPartAndTriggersTheHitReaction) {
  const HitCase cases[] = {
      {"head shot", Reaction::KillCount, 150.0f, DamagePoint::HeadShot, 50.0f, State::Idle, "KillCount"},
      {"upper body", Reaction::LevelFail, 100.0f, DamagePoint::UpperBody, 50.0f, State::Idle, "LevelFailed"},
      {"lower body", Reaction::LevelComplete, 100.0f, DamagePoint::LowerBody, 80.0f, State::Idle, "LevelComplete"},
      {"nowhere still reacts", Reaction::Surrender, 100.0f, DamagePoint::None, 100.0f, State::Arrest,
       "ObjectiveComplete"},
      {"escape", Reaction::Escape, 100.0f, DamagePoint::LowerBody, 80.0f, State::Escape, ""},
      {"no reaction alerts", Reaction::None, 100.0f, DamagePoint::LowerBody, 80.0f, State::Alert, ""},
      {"alert", Reaction::Alert, 100.0f, DamagePoint::UpperBody, 50.0f, State::Alert, ""},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    HumanAI& suspect = Human("Suspect");
    suspect.HitReaction = c.reaction;
    suspect.Health.Health = c.health;
    suspect.ApplyDamage(c.at);
    EXPECT_FLOAT_EQ(suspect.Health.Health, c.healthAfter);
    EXPECT_EQ(suspect.AI_State, c.stateAfter);
    EXPECT_FALSE(suspect.isDead);
    // The total catches a report on the wrong hook or a second one; the check below then names the
    // right hook.
    EXPECT_EQ(TotalReports(), *c.report ? 1 : 0);
    if (*c.report) {
      EXPECT_EQ(Reports("Suspect", c.report), 1);
    }
  }
}

// One hit that is meant to kill, and the report expected from the death reaction.
struct DeathCase {
  const char* name;
  float health;
  DamagePoint at;
  Reaction deathReaction;
  const char* report;
};

// Only the death reaction counts when a hit kills, even if it takes health exactly to zero, as 20
// less 20 does. Escape makes no sense as a report, so that row dies silently.
TEST_F(HumanAITest, AFatalHitKillsAndReportsTheDeathReactionOnce) {
  const DeathCase cases[] = {
      {"head shot", 100.0f, DamagePoint::HeadShot, Reaction::KillCount, "KillCount"},
      {"exactly to zero", 20.0f, DamagePoint::LowerBody, Reaction::Surrender, "ObjectiveComplete"},
      {"level fail", 10.0f, DamagePoint::UpperBody, Reaction::LevelFail, "LevelFailed"},
      {"level complete", 10.0f, DamagePoint::UpperBody, Reaction::LevelComplete, "LevelComplete"},
      {"escape reports nothing", 10.0f, DamagePoint::UpperBody, Reaction::Escape, ""},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    HumanAI& suspect = Human("Suspect");
    suspect.HitReaction = Reaction::LevelFail;  // a hit reaction would show as a second report
    suspect.DeathReaction = c.deathReaction;
    suspect.Health.Health = c.health;
    suspect.ApplyDamage(c.at);
    EXPECT_EQ(suspect.AI_State, State::Dead);
    EXPECT_TRUE(suspect.isDead);
    // A hit on the dead reports nothing more.
    suspect.ApplyDamage(DamagePoint::HeadShot);
    EXPECT_EQ(suspect.AI_State, State::Dead);
    EXPECT_EQ(TotalReports(), *c.report ? 1 : 0);
    if (*c.report) {
      EXPECT_EQ(Reports("Suspect", c.report), 1);
    }
  }
}

// The removal happens in stages, checked here at 0.3 s, 1.3 s and 3.3 s after the hit: first the
// collision volumes, then the AI with its sensor and map marker, and last the object itself.
TEST_F(HumanAITest, DeathShowsTheBannerThenRemovesVolumesTheAiAndTheBody) {
  HumanAI& gunman = Human("Gunman");
  gunman.ApplyDamage(DamagePoint::HeadShot);
  EXPECT_EQ(Run("expect active Canvas/KillBanner = true\n"
                "expect field Canvas/KillBanner Label.text = \"Enemy Killed\"\n"),
            "");
  EXPECT_EQ(Reports("Gunman", "KillCount"), 1);
  EXPECT_TRUE(Object("Gunman").GetComponent<platform::Animator>()->GetBool("isDead"));
  EXPECT_NE(Object("Gunman").GetComponentInChildren<platform::Collider>(true), nullptr);
  EXPECT_EQ(Run("run 0.3\n"), "");
  EXPECT_EQ(Object("Gunman").GetComponentInChildren<platform::Collider>(true), nullptr);
  EXPECT_NE(Object("Gunman").GetComponent<HumanAI>(), nullptr);
  EXPECT_EQ(Run("run 1\n"), "");
  // The component is gone by now, so the reference taken at the top must not be used any more; the
  // object is looked up by path instead.
  EXPECT_EQ(Object("Gunman").GetComponent<HumanAI>(), nullptr);
  EXPECT_EQ(Object("Gunman").GetComponent<platform::MinimapMarker>(), nullptr);
  EXPECT_FALSE(Exists("Gunman/Sensor"));
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_FALSE(Exists("Gunman"));
}

// A hit on a character already dead stops its death sequence and starts a new one that ends at
// once: its volumes and its AI stay, but the body still goes 3 s after death, and the death is
// reported and paid once.
TEST_F(HumanAITest, AHitOnTheDeadCutsTheRemovalShortButTheBodyStillGoes) {
  HumanAI& gunman = Human("Gunman");
  gunman.ApplyDamage(DamagePoint::HeadShot);
  EXPECT_EQ(Run("run 0.1\n"), "");
  gunman.ApplyDamage(DamagePoint::UpperBody);
  EXPECT_EQ(gunman.AI_State, State::Dead);
  // At 1.6 s an undisturbed death would already have removed the volumes and the AI, as the test
  // above shows at 1.3 s. Finding them here proves that the sequence was cut off.
  EXPECT_EQ(Run("run 1.5\nexpect pref gamecash = 100\n"), "");
  EXPECT_EQ(Reports("Gunman", "KillCount"), 1);
  EXPECT_NE(Object("Gunman").GetComponentInChildren<platform::Collider>(true), nullptr);
  EXPECT_NE(Object("Gunman").GetComponent<HumanAI>(), nullptr);
  // These two runs bracket the removal: the body is still there at 2.9 s after the first hit and
  // gone at 3.1 s.
  EXPECT_EQ(Run("run 1.3\nexpect exists Gunman = true\nrun 0.2\nexpect exists Gunman = false\n"), "");
}

// The ragdoll takes the place of the death animation: the limb is handed to physics, and the
// animator's death flag stays unset.
TEST_F(HumanAITest, ARagdollDeathLetsTheLimbsFall) {
  HumanAI& suspect = Human("Suspect");
  suspect.DeathType = DeathEffect::Ragdoll;
  suspect.ApplyDamage(DamagePoint::HeadShot);
  EXPECT_FALSE(Object("Suspect/Limb").GetComponent<platform::RigidBody>()->isKinematic);
  EXPECT_EQ(suspect.components.size(), 1U);
  EXPECT_FALSE(Object("Suspect").GetComponent<platform::Animator>()->GetBool("isDead"));
}

// Health is written directly, without a hit, so it is the check in the physics step that has to
// find it at zero. The death is then reported like any other.
TEST_F(HumanAITest, HealthAtZeroKillsOnTheNextPhysicsStep) {
  Human("Gunman").Health.Health = 0.0f;
  EXPECT_EQ(Run("run 0.1\n"), "");
  EXPECT_TRUE(Human("Gunman").isDead);
  EXPECT_EQ(Reports("Gunman", "KillCount"), 1);
}

// The yaw comes last because it has a default, so rows that do not turn the character can leave it
// out.
struct SightCase {
  const char* name;
  float fieldOfView;
  float dx, dz;  // m from the character, which faces +z unless turned
  bool seen;
  float yaw = 0.0f;  // degrees the character is turned by
};

// A wide view sees all round within range, even behind. A narrow one needs the target ahead,
// unless it is very close: 3 m to the side is missed, 0.8 m is seen. Turned by 90 degrees the
// character faces +x, so the same two positions swap results.
TEST_F(HumanAITest, SightNeedsRangeAndAVolumeAndANarrowViewOnlyNearby) {
  const SightCase cases[] = {
      {"wide view, beside it", 95.0f, 3.0f, 0.0f, true},
      {"wide view, behind it", 95.0f, 0.0f, -3.0f, true},
      {"out of range", 95.0f, 0.0f, 6.0f, false},
      {"narrow view, ahead", 0.5f, 0.0f, 3.0f, true},
      {"narrow view, beside it", 0.5f, 3.0f, 0.0f, false},
      {"narrow view, beside it but near", 0.5f, 0.8f, 0.0f, true},
      {"turned away, narrow view, beside it", 0.5f, 0.0f, 3.0f, false, 90.0f},
      {"turned away, narrow view, ahead", 0.5f, 3.0f, 0.0f, true, 90.0f},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    HumanAI& suspect = Human("Suspect");
    suspect.Detection.fieldOfView = c.fieldOfView;
    suspect.transform().SetEulerAngles({0.0f, c.yaw, 0.0f});
    // The target is assigned by hand and no time passes, so neither the sensor nor the character's
    // own routines take part; only the sight test itself is measured.
    suspect.target = &Object("Hero");
    // This is a world position, so the offsets of the table hold only with the suspect at the
    // origin.
    Object("Hero").transform().SetPosition({c.dx, 0.0f, c.dz});
    EXPECT_EQ(suspect.canSeeTarget(), c.seen);
  }
  Load();
  HumanAI& suspect = Human("Suspect");
  EXPECT_FALSE(suspect.canSeeTarget());
  // Without a target the distance is 1 m beyond the detection range, so a range comparison fails
  // by itself.
  EXPECT_FLOAT_EQ(suspect.TargetDistance(), suspect.Detection.maxDetectDistance + 1.0f);
  // A first target without any volume is not seen; once a volume has been found it is kept,
  // also for later targets.
  platform::GameObject& ghost = engine().CreateObject("Ghost");
  ghost.transform().SetPosition({0.0f, 0.0f, 2.0f});
  suspect.target = &ghost;
  EXPECT_FALSE(suspect.canSeeTarget());
  suspect.target = &Object("Hero");
  Object("Hero").transform().SetPosition({0.0f, 0.0f, 2.0f});
  EXPECT_TRUE(suspect.canSeeTarget());
  suspect.target = &ghost;
  EXPECT_TRUE(suspect.canSeeTarget());
}

// Surrendering on sight is silent, whereas the same surrender caused by a hit reports a completed
// objective. The agent must be stopped as well, or the character would go on walking while under
// arrest.
TEST_F(HumanAITest, ASuspectWhoSeesTheHeroSurrendersWithoutReporting) {
  HeroNear("Suspect", 0.0f, 3.0f);
  EXPECT_EQ(Run("run 0.5\n"), "");
  HumanAI& suspect = Human("Suspect");
  EXPECT_EQ(suspect.target.Get(), &Object("Hero"));
  EXPECT_EQ(suspect.AI_State, State::Arrest);
  EXPECT_TRUE(suspect.isArrested);
  EXPECT_TRUE(suspect.agent->isStopped);
  EXPECT_TRUE(Object("Suspect").GetComponent<platform::Animator>()->GetBool("Arrested"));
  // Checks the map itself, which works because no count has been read in this test.
  EXPECT_TRUE(reports.empty());
}

TEST_F(HumanAITest, ACivilianWhoSeesTheHeroRunsAlongTheEscapePathAndGetsAway) {
  HeroNear("Civilian", 2.0f, -2.0f);
  EXPECT_EQ(Run("run 0.5\n"), "");
  HumanAI& civilian = Human("Civilian");
  EXPECT_EQ(civilian.AI_State, State::Escape);
  // The hero is sent far away so that he cannot influence the rest of the run, and 20 s leave
  // enough time to reach the end of the path.
  EXPECT_EQ(Run("place Hero 0 0 40\nrun 20\n"), "");
  // Getting away ends in the idle state, with the index still on the last point, and the report is
  // raised once on arrival.
  EXPECT_EQ(civilian.AI_State, State::Idle);
  EXPECT_EQ(civilian.Movment.currentEscapePathIndex, 1);
  // The agent may stop short of the point by its stopping distance plus the arrival slack; the
  // extra 0.5 m is tolerance for the test.
  EXPECT_LT(glm::distance(Object("Civilian").transform().position(), Object("Points/E1").transform().position()),
            civilian.agent->stoppingDistance + HumanAI::kArrivalSlack + 0.5f);
  EXPECT_EQ(Reports("Civilian", "LevelFailed"), 1);
  EXPECT_EQ(Run("expect log contains \"Reports: Say Civilian got away\"\n"), "");
}

// Follows the hero's health through the timing of the shots: 100 while the gunman gets ready, 88
// after the first shot, and 88 less 2 times 12, which is 64, one second later.
TEST_F(HumanAITest, AGunmanShootsTheHeroInItsSightAndStopsWhenItLeaves) {
  auto& hero = *Object("Hero").GetComponent<platform::HealthController>();
  HeroNear("Gunman", 0.0f, 4.0f);
  // The attack starts after the fire delay; each shot waits for the fire rate to pass.
  EXPECT_EQ(Run("run 1.3\n"), "");
  EXPECT_EQ(Human("Gunman").AI_State, State::Attack);
  EXPECT_FLOAT_EQ(hero.currentHealth, 100.0f);
  EXPECT_EQ(Run("run 0.4\n"), "");
  EXPECT_FLOAT_EQ(hero.currentHealth, 88.0f);  // whole points of 12.5
  EXPECT_TRUE(Object("Gunman/Muzzle").activeSelf());
  EXPECT_EQ(Run("run 1\n"), "");
  EXPECT_FLOAT_EQ(hero.currentHealth, 64.0f);  // two shots a second
  // This second lets the gunman notice that the hero has left. The health is read only afterwards,
  // so a last shot on the way out does not count against the check that follows.
  EXPECT_EQ(Run("place Hero 30 0 40\nrun 1\n"), "");
  EXPECT_NE(Human("Gunman").AI_State, State::Attack);
  const float after = hero.currentHealth;
  EXPECT_EQ(Run("run 2\n"), "");
  EXPECT_FLOAT_EQ(hero.currentHealth, after);
  EXPECT_FALSE(Object("Gunman/Muzzle").activeSelf());
}

// The initial wait is used up by the first leg and set to 0, which is why later legs start without
// a pause. The walker stays within 5 cm during the first 1.5 s and has moved on by more than 2 m
// after 6 s more.
TEST_F(HumanAITest, OnlyTheFirstPatrolLegWaitsBeforeMoving) {
  HumanAI& walker = Human("Walker");
  EXPECT_EQ(Run("step 1\n"), "");
  const glm::vec3 start = Object("Walker").transform().position();  // as the agent stands on the floor
  EXPECT_EQ(Run("run 1.5\n"), "");
  EXPECT_LT(glm::distance(Object("Walker").transform().position(), start), 0.05f);
  EXPECT_EQ(Run("run 6\n"), "");
  EXPECT_FLOAT_EQ(walker.Movment.WaitBeforeMove, 0.0f);
  EXPECT_GT(glm::distance(Object("Walker").transform().position(), start), 2.0f);
  EXPECT_EQ(walker.Movment.currentPatrolPathIndex, 1);
  // Reaching a point does not end the patrol; the state stays the same between legs.
  EXPECT_EQ(walker.AI_State, State::Patrol);
  // The next leg starts at once, toward the other point.
  const float fromP0 = glm::distance(Object("Walker").transform().position(), Object("Points/P0").transform().position());
  EXPECT_EQ(Run("run 1\n"), "");
  EXPECT_GT(glm::distance(Object("Walker").transform().position(), Object("Points/P0").transform().position()),
            fromP0 + 0.5f);
}

// The state already reads as a chase during the wait, so a hero who leaves at that moment is gone
// before the pursuit begins. The wait is set to 0 in both outcomes, so it is not repeated in a
// later chase.
TEST_F(HumanAITest, AChaseWaitsOnceThenAttacksInRangeOrGivesUpWhenTheTargetHasGone) {
  const struct {
    const char* name;
    bool heroLeaves;  // during the wait before the chase
    State after;
  } cases[] = {
      {"hero stays", false, State::Attack},
      // It looks out instead, and without patrol points to look out along, it idles.
      {"hero gone", true, State::Idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    HumanAI& gunman = Human("Gunman");
    gunman.OnPlayerDetection = Action::Chase;
    HeroNear("Gunman", 0.0f, 4.0f);
    EXPECT_EQ(Run("run 0.5\n"), "");
    EXPECT_EQ(gunman.AI_State, State::Chase);
    if (c.heroLeaves) {
      // The steps let the sensor notice the departure before the wait runs out.
      EXPECT_EQ(Run("place Hero 0 0 40\nstep 4\n"), "");
    }
    EXPECT_EQ(Run("run 2\n"), "");
    EXPECT_EQ(gunman.AI_State, c.after);
    EXPECT_FLOAT_EQ(gunman.Movment.waitBeforeChase, 0.0f);
  }
}

// At most one flag is set at a time, so each request has to clear the others as well as set its
// own; a request for no animation clears all six.
TEST_F(HumanAITest, AnimationRequestsSetTheSixStateFlags) {
  const struct {
    AnimatorState requested;
    bool idle, dead, walking, running, firing, arrested;
  } cases[] = {
      {AnimatorState::Idle, true, false, false, false, false, false},
      {AnimatorState::Run, false, false, false, true, false, false},
      {AnimatorState::Walk, false, false, true, false, false, false},
      {AnimatorState::Shoot, false, false, false, false, true, false},
      {AnimatorState::Dead, false, true, false, false, false, false},
      {AnimatorState::Surrender, false, false, false, false, false, true},
      {AnimatorState::None, false, false, false, false, false, false},
  };
  HumanAI& suspect = Human("Suspect");
  suspect.StopAllRoutines();  // nothing else may request animations meanwhile
  const platform::Animator& anim = *Object("Suspect").GetComponent<platform::Animator>();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.requested));
    // Walking first leaves a flag that the request under test must clear. Without this, a request
    // that only sets its own flag could pass in the first row.
    suspect.SetAnimator(AnimatorState::Walk);
    suspect.SetAnimator(c.requested);
    EXPECT_EQ(suspect.AnimState, c.requested);
    EXPECT_EQ(anim.GetBool("isIdle"), c.idle);
    EXPECT_EQ(anim.GetBool("isDead"), c.dead);
    EXPECT_EQ(anim.GetBool("isWalking"), c.walking);
    EXPECT_EQ(anim.GetBool("isRunning"), c.running);
    EXPECT_EQ(anim.GetBool("isFiring"), c.firing);
    EXPECT_EQ(anim.GetBool("Arrested"), c.arrested);
  }
  // Crouching, aiming and taking a hit leave the flags as they were.
  suspect.SetAnimator(AnimatorState::Run);
  // The request is still recorded as the current animation state, although the running flag from
  // before stays set.
  for (AnimatorState kept : {AnimatorState::Crouch, AnimatorState::Aim, AnimatorState::TakeHit}) {
    suspect.SetAnimator(kept);
    EXPECT_EQ(suspect.AnimState, kept);
    EXPECT_TRUE(anim.GetBool("isRunning"));
  }
}

}  // namespace
}  // namespace AIPackage::test
