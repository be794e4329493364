/*
 * Exercises the sphere sensor on Guard/Sensor: which bodies it collects, which one becomes the
 * target, and how tag changes act on bodies already inside. Most tests move a body in or out and
 * then compare Target(), the chosen target's path or "none", with TargetsInArea(), the sensor's
 * stored list in order. Ranking sorts and prunes that same list, so the order in which a test
 * ranks and reads matters. A few tests fill the list by hand to reach states that movement alone
 * would not give.
 */
#include <string>
#include <vector>

#include "AiTest.h"
#include "ai/AI_SphereSensor.h"
#include "platform/physics/SphereCollider.h"
#include "vehicles/Car.h"

namespace AIPackage::test {
namespace {

class SensorTest : public AiTest {
 protected:
  // Looks the component up again on every call, so tests that call Load() in a loop hold no
  // reference from the previous round. The object and its component must exist, as neither is
  // checked.
  AI_SphereSensor& sensor() { return *Object("Guard/Sensor").GetComponent<AI_SphereSensor>(); }

  // Reads the stored list without ranking it, so calling this changes nothing. An empty reference
  // is shown as "gone", which lets a comparison tell a leftover entry from a dropped one.
  std::vector<std::string> TargetsInArea() {
    std::vector<std::string> paths;
    for (const auto& entry : sensor().targetsInArea) paths.push_back(entry ? entry->Path() : "gone");
    return paths;
  }
};

TEST_F(SensorTest, StartsWithATriggerSphereOfItsRadiusAndFindsItsCharacter) {
  const AI_SphereSensor& s = sensor();
  EXPECT_EQ(s.AIComponent.Get(), &guard());
  EXPECT_TRUE(s.targetsInArea.empty());
  const auto spheres = Object("Guard/Sensor").GetComponents<platform::SphereCollider>();
  // Must stop on failure, since front() on an empty vector is undefined.
  ASSERT_EQ(spheres.size(), 1U);
  EXPECT_TRUE(spheres.front()->isTrigger);
  EXPECT_FLOAT_EQ(spheres.front()->radius, 5.0f);
}

// At 7 the thief is outside the starting radius of 5 and inside the new one of 8. It does not move
// in between, so the wider sphere itself has to pick it up within the four steps.
TEST_F(SensorTest, ARadiusSetLaterWidensTheSphere) {
  Enter("Suspects/Thief", 7.0f);
  EXPECT_EQ(Target(), "none");
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.SetColliderRadius 8\nstep 4\n"), "");
  EXPECT_EQ(Target(), "Suspects/Thief");
}

TEST_F(SensorTest, CollectsTheCharacterOrVehicleOfATaggedVolume) {
  const struct {
    const char* name;
    const char* body;
    const char* target;
  } cases[] = {
      {"tagged object with its own body", "Suspects/Thief", "Suspects/Thief"},
      {"tagged volume two levels below a body", "Van/Chassis/Shell", "Van"},
      {"tagged trigger on a child of a character motor", "Hero", "Hero"},
      {"a volume nothing moves stands for its parent", "Props/Crate", "Props"},
      {"tag nobody looks for", "Bystander", "none"},
      {"player car nobody drives", "Cars/Car", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts over for every case; a body left inside by the previous one could otherwise be the
    // target.
    Load();
    Enter(c.body, 2.0f);
    EXPECT_EQ(Target(), c.target);
    EXPECT_EQ(TargetsInArea().size(), std::string(c.target) == "none" ? 0U : 1U);
  }
}

TEST_F(SensorTest, AnEmptyTagListCollectsNothing) {
  // Empties the sensor's own list in place through the returned reference. The thief at this
  // distance is collected in the other tests, so the missing tags are what keeps it out.
  sensor().tagsToDetect.tags().clear();
  Enter("Suspects/Thief", 2.0f);
  EXPECT_EQ(Target(), "none");
  EXPECT_TRUE(TargetsInArea().empty());
}

TEST_F(SensorTest, AParkedCarIsCollectedOnceSomeoneDrivesIt) {
  // A stale entry ahead of it, dropped by the next ranking, must not let the car in either.
  Object("Bystander").SetActive(false);
  sensor().targetsInArea = {&Object("Bystander")};
  Enter("Cars/Car", 2.0f);
  EXPECT_EQ(Target(), "none");
  // The hidden bystander is still listed, so the stale entry has not been pruned yet, and the car
  // was not added behind it.
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Bystander"});
  // The car is not moved again: starting to drive while already inside the sphere is enough to be
  // collected.
  EXPECT_EQ(Run("set Cars/Car Prowler::Car.State Driving\nstep 4\n"), "");
  EXPECT_EQ(Target(), "Cars/Car");
}

TEST_F(SensorTest, TheNearerOfTwoTargetsIsTheTargetAndTheOtherTakesOverWhenItLeaves) {
  Enter("Suspects/Accomplice", 4.0f);
  EXPECT_EQ(Target(), "Suspects/Accomplice");
  Enter("Suspects/Thief", 2.0f);
  EXPECT_EQ(Target(), "Suspects/Thief");
  // Sorted nearest first, 2 before 4, although the accomplice came in earlier.
  EXPECT_EQ(TargetsInArea(), (std::vector<std::string>{"Suspects/Thief", "Suspects/Accomplice"}));
  Leave("Suspects/Thief");
  EXPECT_EQ(Target(), "Suspects/Accomplice");
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Suspects/Accomplice"});
}

TEST_F(SensorTest, RankingByDistanceCanBeTurnedOff) {
  // With ranking off the order of arrival decides, so the accomplice at 4 stays ahead of the thief
  // at 2.
  sensor().getFromDistance = false;
  Enter("Suspects/Accomplice", 4.0f);
  Enter("Suspects/Thief", 2.0f);
  EXPECT_EQ(Target(), "Suspects/Accomplice");
}

TEST_F(SensorTest, TheLastTargetLeavingClearsTheTargetExceptDuringAnAttack) {
  const struct {
    State state;
    const char* targetAfter;
  } cases[] = {
      {State::Attack, "Suspects/Thief"}, {State::Chase, "none"}, {State::Idle, "none"},
      {State::Alert, "none"},   {State::Dead, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Load();
    Enter("Suspects/Thief", 2.0f);
    // Set after the body has entered and right before it leaves, so that the exit is handled in
    // this state whatever the guard did on seeing the target.
    guard().AI_State = c.state;
    Leave("Suspects/Thief");
    EXPECT_TRUE(TargetsInArea().empty());
    // During an attack the target outlives its list entry: the list is already empty, yet the
    // thief is still the target.
    EXPECT_EQ(Target(), c.targetAfter);
  }
}

// The exception for attackers covers an empty list alone. With the accomplice still inside, the
// target moves on to it even in the Attack state.
TEST_F(SensorTest, AnAttackerStillTurnsToATargetThatRemains) {
  Enter("Suspects/Accomplice", 4.0f);
  Enter("Suspects/Thief", 2.0f);
  guard().AI_State = State::Attack;
  Leave("Suspects/Thief");
  EXPECT_EQ(Target(), "Suspects/Accomplice");
}

TEST_F(SensorTest, ATargetDestroyedInsideTheSphereIsForgotten) {
  Enter("Suspects/Thief", 2.0f);
  engine().Destroy(Object("Suspects/Thief"));
  EXPECT_EQ(Run("step 4\n"), "");
  EXPECT_EQ(Target(), "none");
  Enter("Suspects/Accomplice", 3.0f);
  EXPECT_EQ(Target(), "Suspects/Accomplice");
  // An exact match also shows that no "gone" entry of the destroyed thief is left in the list.
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Suspects/Accomplice"});
}

// The first unusable entry is dropped and the first remaining entry returned as it stands; the
// call after that ranks again.
TEST_F(SensorTest, RankingDropsOneUnusableEntryAndThenReturnsTheFirstUnsorted) {
  const struct {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The engine is passed
    // for the case that destroys the object.
    void (*spoil)(platform::Engine&, platform::GameObject&);
  } cases[] = {
      {"hidden", [](platform::Engine&, platform::GameObject& o) { o.SetActive(false); }},
      {"destroyed", [](platform::Engine& e, platform::GameObject& o) { e.Destroy(o); }},
      {"parked car", [](platform::Engine&, platform::GameObject& o) {
         o.GetComponent<Prowler::Car>()->State = Prowler::CarState::Idle;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    // The car has to count as usable first, so that the spoiling below is the one reason for
    // dropping it.
    Object("Cars/Car").GetComponent<Prowler::Car>()->State = Prowler::CarState::Driving;
    Object("Suspects/Thief").transform().SetPosition({0.0f, 0.0f, 2.0f});
    Object("Suspects/Accomplice").transform().SetPosition({0.0f, 0.0f, 30.0f});
    // The far accomplice stands first and the car in the middle, so a sorted and an unsorted
    // result differ.
    sensor().targetsInArea = {&Object("Suspects/Accomplice"), &Object("Cars/Car"), &Object("Suspects/Thief")};
    c.spoil(engine(), Object("Cars/Car"));
    EXPECT_EQ(Run("step\n"), "");
    // The first call drops the car from accomplice, car, thief and returns the accomplice although
    // it is at 30. The second call finds nothing to drop, sorts, and returns the thief at 2. Each
    // call can change the list, so it is compared after each one.
    EXPECT_EQ(sensor().GetTargetTransform().Get(), &Object("Suspects/Accomplice"));
    EXPECT_EQ(TargetsInArea(), (std::vector<std::string>{"Suspects/Accomplice", "Suspects/Thief"}));
    EXPECT_EQ(sensor().GetTargetTransform().Get(), &Object("Suspects/Thief"));
    EXPECT_EQ(TargetsInArea(), (std::vector<std::string>{"Suspects/Thief", "Suspects/Accomplice"}));
  }
}

TEST_F(SensorTest, RankingAnEmptyListGivesNothing) {
  EXPECT_EQ(sensor().GetTargetTransform().Get(), nullptr);
  // A single empty reference must be dropped as well, leaving nothing to return.
  sensor().targetsInArea = {platform::Ref<platform::GameObject>()};
  EXPECT_EQ(sensor().GetTargetTransform().Get(), nullptr);
  EXPECT_TRUE(sensor().targetsInArea.empty());
}

TEST_F(SensorTest, ATagCanBeAddedAndRemovedWithItsPlacement) {
  // The argument is an object, not a tag. Its tag, "Untagged", joins the list, and the object
  // itself becomes an entry without having entered the sphere.
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.SetTagToDetect Bystander\n"), "");
  EXPECT_TRUE(sensor().tagsToDetect.Contains("Untagged"));
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Bystander"});
  EXPECT_EQ(Target(), "Bystander");

  // A tag already looked for changes nothing, not even for another placement.
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.SetTagToDetect Props\n"), "");
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Bystander"});
  // The three tags from the scene plus "Untagged"; the second call added no duplicate.
  EXPECT_EQ(sensor().tagsToDetect.tags().size(), 4U);

  // Removal undoes both halves of the placement: the tag leaves the list, and the bystander stops
  // being an entry and the target.
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.RemoveTag Bystander\n"), "");
  EXPECT_FALSE(sensor().tagsToDetect.Contains("Untagged"));
  EXPECT_TRUE(TargetsInArea().empty());
  EXPECT_EQ(Target(), "none");

  // Bodies with the removed tag are ignored again; the other tags still count.
  Enter("Bystander", 2.0f);
  EXPECT_EQ(Target(), "none");
  Enter("Suspects/Thief", 3.0f);
  EXPECT_EQ(Target(), "Suspects/Thief");
}

TEST_F(SensorTest, RemovingATagNobodyLooksForChangesNothing) {
  Enter("Suspects/Thief", 2.0f);
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.RemoveTag Bystander\n"
                "call Guard/Sensor AIPackage::AI_SphereSensor.SetTagToDetect none\n"
                "call Guard/Sensor AIPackage::AI_SphereSensor.RemoveTag none\n"),
            "");
  // Neither an unlisted tag nor the argument "none" may disturb the scene's three tags or their
  // order.
  EXPECT_EQ(sensor().tagsToDetect.tags(), (std::vector<std::string>{"Suspect", "Player", "PlayerAITrigger"}));
  EXPECT_EQ(TargetsInArea(), std::vector<std::string>{"Suspects/Thief"});
  EXPECT_EQ(Target(), "Suspects/Thief");
}

TEST_F(SensorTest, TheTagListIsTheOneItsCharacterShares) {
  guard().Detection.TagsToDetect.Add("Accomplices");
  // From here both fields show one list. The sensor's earlier tags, "Suspect" among them, no
  // longer count, which is why the thief is ignored below.
  sensor().tagsToDetect.ShareListOf(guard().Detection.TagsToDetect);
  EXPECT_EQ(sensor().tagsToDetect.tags(), std::vector<std::string>{"Accomplices"});
  Enter("Suspects/Thief", 2.0f);
  EXPECT_EQ(Target(), "none");

  // A change made through the sensor's field is the character's too, and counts at once.
  EXPECT_EQ(Run("set Guard/Sensor AIPackage::AI_SphereSensor.tagsToDetect[0] Suspect\n"
                "expect field Guard AIPackage::HumanAI.Detection.TagsToDetect = Suspect\n"
                "step 2\n"),
            "");
  // The thief has been inside since before the tag changed and is collected without entering
  // again.
  EXPECT_EQ(Target(), "Suspects/Thief");
  EXPECT_EQ(Run("call Guard/Sensor AIPackage::AI_SphereSensor.SetTagToDetect Bystander\n"), "");
  EXPECT_TRUE(guard().Detection.TagsToDetect.Contains("Untagged"));
}

}  // namespace
}  // namespace AIPackage::test
