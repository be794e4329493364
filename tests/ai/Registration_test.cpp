/*
 * Checks that scripts, scenes and stored values can address the AI component fields and
 * enumerations by their exact text names. One test turns a table of field paths and values into
 * "expect field" console lines and wants an empty reply to each; the other asks the engine's
 * registry for the enumerations directly. Both get their engine and loaded scene from the AiTest
 * fixture, so renaming a field or reordering an enumeration shows up here.
 */
#include <string>
#include <utility>
#include <vector>

#include "AiTest.h"
#include "platform/core/Registry.h"

namespace AIPackage::test {
namespace {

class RegistrationTest : public AiTest {};

// Scene data and the console name the records' fields; what a scene leaves unset keeps the
// default a new record gets.
TEST_F(RegistrationTest, AttributeRecordsAreConfiguredByTheirFieldNames) {
  // Each pair is a path below AIPackage::HumanAI and the value as the console prints it. Dots step
  // into nested records and a bracketed number picks a list element.
  const std::pair<const char*, const char*> fields[] = {
      {"AI_State", "Patrol"},
      {"Health.Health", "40"},
      {"Health.MaxHealth", "100"},
      {"Health.HeadShotDamage", "100"},
      {"Health.UpperBodyDamage", "50"},
      {"Health.LowerBodyDamage", "20"},
      {"Combat.DamageToPlayer", "10"},
      {"Combat.FireRate", "1"},
      {"Combat.FireDelay", "1"},
      {"Detection.fieldOfView", "95"},
      {"Detection.maxDetectDistance", "5"},
      {"Detection.minDetectDistance", "1"},
      {"Detection.ShootingRange", "5"},
      {"Movment.WalkSpeed", "1"},
      {"Movment.RunSpeed", "2"},
      {"Movment.WaitBeforeMove", "2"},
      {"Movment.waitBeforeEscape", "1"},
      {"Movment.waitBeforeChase", "2"},
      {"Movment.WaitAtPatrolPoint", "0"},
      {"Movment.WaitAtEscapePoint", "0"},
      {"Movment.PatrolPath[1]", "Suspects/Accomplice"},
      {"Movment.currentPatrolPathIndex", "0"},
      {"Movment.currentEscapePathIndex", "0"},
      {"Movment.BackToPatrolRoutine", "true"},
      {"Effects.FireSound", "CarCrash"},
      {"Effects.MuzzleFlash", "Guard/Pistol"},
      {"Effects.Gun", "none"},
  };
  for (const auto& [field, value] : fields) {
    SCOPED_TRACE(field);
    // The first pair becomes "expect field Guard AIPackage::HumanAI.AI_State = Patrol".
    EXPECT_EQ(Run(std::string("expect field Guard AIPackage::HumanAI.") + field + " = " + value + "\n"), "");
  }
  EXPECT_EQ(Run("expect field Guard/Sensor AIPackage::AI_SphereSensor.getFromDistance = true\n"
                "expect field Guard/Sensor AIPackage::AI_SphereSensor.obstacleLayer = 1\n"
                "expect field Guard/Radio AIPackage::AIAttachment.AI = Guard\n"),
            "");
  // Index 1, read in the table above, is therefore the last entry.
  EXPECT_EQ(guard().Movment.PatrolPath.size(), 2U);
  EXPECT_TRUE(guard().Detection.TagsToDetect.empty());
}

// Scenes and stored values name the enumerations' values and their numbers exactly.
TEST_F(RegistrationTest, EnumerationsCarryTheirValueNamesAndNumbers) {
  const struct {
    const char* enumeration;
    std::vector<const char*> names;  // in the order of their numbers, from 0
  } enums[] = {
      {"AIPackage::Type", {"Civilian", "Hostile", "Hostile_WithGun", "Corvane_Hostile"}},
      {"AIPackage::State", {"Idle", "Patrol", "Escape", "Chase", "Attack", "Arrest", "Alert", "Dead"}},
      {"AIPackage::Reaction", {"None", "KillCount", "Surrender", "LevelFail", "LevelComplete", "Escape", "Alert"}},
      {"AIPackage::Action", {"None", "Escape", "Attack", "Surrender", "Chase", "Alert"}},
      {"AIPackage::AnimatorState",
       {"Idle", "Run", "Walk", "Crouch", "Shoot", "Dead", "Surrender", "Aim", "TakeHit", "None"}},
      {"AIPackage::DeathEffect", {"Animation", "Ragdoll"}},
      {"AIPackage::MovementType", {"Random", "Fixed"}},
      {"AIPackage::TargetStatus", {"Undetected", "Detected", "Lost"}},
      {"AIPackage::DamagePoint", {"None", "HeadShot", "UpperBody", "LowerBody"}},
  };
  for (const auto& e : enums) {
    SCOPED_TRACE(e.enumeration);
    const platform::EnumInfo* info = engine().registry().FindEnum(e.enumeration);
    // Stops the test here, because the next lines dereference the result.
    ASSERT_NE(info, nullptr);
    // The loop below looks up the listed names alone, so an extra registered value is caught by
    // this count.
    EXPECT_EQ(info->values.size(), e.names.size());
    for (std::size_t i = 0; i < e.names.size(); ++i) {
      // No expected number is negative, so a lookup that leaves this untouched fails the number
      // check as well.
      long long value = -1;
      EXPECT_TRUE(info->Lookup(e.names[i], value)) << e.names[i];
      EXPECT_EQ(value, static_cast<long long>(i)) << e.names[i];
    }
  }
}

}  // namespace
}  // namespace AIPackage::test
