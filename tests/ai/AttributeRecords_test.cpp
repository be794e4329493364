/*
 * Tests the health, path and tag records alone, without a scene or script. The path tests share
 * three named objects owned by the fixture and compare what comes back by name or by address. A
 * walk's position and direction live in the movement record, so a test that starts a new walk
 * replaces the record or sets its index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/HealthAttributes.h"
#include "ai/MovementAttributes.h"
#include "ai/TagList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace AIPackage::test {
namespace {

// Health never goes below zero: 50 minus 100 leaves 0. Being dead follows from the remaining
// health and not from the hit, so 0.5 is alive and a hit of 0 on zero health is dead.
TEST(HealthAttributesTest, DamageStopsAtZero) {
  const struct {
    float health;
    float damage;
    float after;
    bool dead;
  } cases[] = {
      {100.0f, 20.0f, 80.0f, false}, {100.0f, 99.5f, 0.5f, false}, {100.0f, 100.0f, 0.0f, true},
      {50.0f, 100.0f, 0.0f, true},   {0.0f, 0.0f, 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
    HealthAttributes health;
    health.Health = c.health;
    health.SetDamage(c.damage);
    EXPECT_FLOAT_EQ(health.Health, c.after);
    EXPECT_EQ(health.isDead(), c.dead);
  }
}

// Patrol and escape points with names, so that sequences read as the names of the points.
class PathTest : public ::testing::Test {
 protected:
  // Gives references to the first objects of the fixture, so the count may be at most 3 and the
  // list must not outlive the fixture.
  std::vector<platform::Ref<platform::GameObject>> Points(int count) {
    std::vector<platform::Ref<platform::GameObject>> points;
    for (int i = 0; i < count; ++i) points.emplace_back(&objects[static_cast<std::size_t>(i)]);
    return points;
  }
  static std::string NameOf(const platform::GameObject* point) { return point ? point->name() : "none"; }

  // Declared before the movement record, so the objects are destroyed after the references to
  // them.
  platform::GameObject objects[3] = {platform::GameObject("A"), platform::GameObject("B"), platform::GameObject("C")};
  MovementAttributes movement;
};

// Turning at an end takes a call of its own that returns the same point again. With three points
// the walk from A gives B, C, then C once more as it turns, then B, A, and A again. With a single
// point every call is a turn, so only the direction flips.
TEST_F(PathTest, PatrolWalksBackAndForthTurningAtEachEnd) {
  const struct {
    int points;
    std::vector<std::string> sequence;
    std::vector<bool> walkingBack;
  } cases[] = {
      {3, {"B", "C", "C", "B", "A", "A", "B"}, {false, false, true, true, true, false, false}},
      {2, {"B", "B", "A", "A", "B"}, {false, true, true, false, false}},
      {1, {"A", "A", "A", "A"}, {true, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    // Index and direction would otherwise carry over from the previous row.
    movement = MovementAttributes();
    movement.PatrolPath = Points(c.points);
    EXPECT_EQ(NameOf(movement.CurrentPatrolPath()), "A");
    for (std::size_t i = 0; i < c.sequence.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(NameOf(movement.NextPatrolPath()), c.sequence[i]);
      EXPECT_EQ(NameOf(movement.CurrentPatrolPath()), c.sequence[i]);
      EXPECT_EQ(movement.BackToPatrolRoutine, c.walkingBack[i]);
    }
  }
}

// Unlike a patrol, an escape ends. A call past the last point returns null but leaves the index at
// 2, so the current point is still C.
TEST_F(PathTest, EscapeWalksOnceToTheLastPointAndStaysThere) {
  movement.EscapePath = Points(3);
  EXPECT_EQ(NameOf(movement.CurrentEscapePath()), "A");
  EXPECT_EQ(NameOf(movement.NextEscapePath()), "B");
  EXPECT_EQ(NameOf(movement.NextEscapePath()), "C");
  EXPECT_EQ(movement.NextEscapePath(), nullptr);
  EXPECT_EQ(movement.currentEscapePathIndex, 2);
  EXPECT_EQ(NameOf(movement.CurrentEscapePath()), "C");
}

TEST_F(PathTest, EmptyOrMisconfiguredPathsGiveNoPoint) {
  platform::Random random(1);
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  EXPECT_EQ(movement.NextPatrolPath(), nullptr);
  EXPECT_EQ(movement.NextRandomPatrolPath(random), nullptr);
  EXPECT_EQ(movement.CurrentEscapePath(), nullptr);
  EXPECT_EQ(movement.NextEscapePath(), nullptr);
  // Asking for the next point of an empty path must not move the index, or a path assigned later
  // would start in the wrong place.
  EXPECT_EQ(movement.currentEscapePathIndex, 0);

  movement.PatrolPath = Points(2);
  // Two ways to have no point in a path that is not empty: an index beyond its end, and a slot
  // whose reference is cleared.
  movement.currentPatrolPathIndex = 5;
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  movement.PatrolPath[0].Reset();
  movement.currentPatrolPathIndex = 0;
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
}

// The draws are those a second source with the same seed gives; the first that differs from the
// current index is taken, and when every draw hits it the index stays.
TEST_F(PathTest, RandomPatrolTakesTheFirstDrawThatDiffers) {
  // With one point the only possible draw is the current index, so it stays. With three points and
  // the walk at 2, the draws 2, 2, 1 lead to 1, while 2, 2, 2 use up the three tries and leave it
  // at 2.
  for (int count = 1; count <= 3; ++count) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << count << " points, seed " << seed);
      movement = MovementAttributes();
      movement.PatrolPath = Points(count);
      movement.currentPatrolPathIndex = count - 1;
      platform::Random random(seed);
      platform::Random twin(seed);
      int expected = count - 1;
      for (int draw = 0; draw < count; ++draw) {
        const int index = twin.Range(0, count);
        if (index != expected) {
          expected = index;
          break;
        }
      }
      const platform::GameObject* point = movement.NextRandomPatrolPath(random);
      EXPECT_EQ(movement.currentPatrolPathIndex, expected);
      EXPECT_EQ(point, &objects[static_cast<std::size_t>(expected)]);
    }
  }
}

// Copying duplicates the tags, while sharing drops the list's own tags and makes both names refer
// to one list. After that, a change through either side shows on the other.
TEST(TagListTest, CopiesAreIndependentAndSharedListsAreOne) {
  TagList owner{"Player"};
  TagList copy = owner;
  copy.Add("Enemy");
  EXPECT_FALSE(owner.Contains("Enemy"));

  TagList sensor{"Suspect"};
  sensor.ShareListOf(owner);
  EXPECT_TRUE(sensor.SharesListWith(owner));
  EXPECT_FALSE(sensor.Contains("Suspect"));
  sensor.Add("Suspect");
  EXPECT_TRUE(owner.Contains("Suspect"));
  owner.Remove("Player");
  EXPECT_EQ(sensor.tags(), std::vector<std::string>{"Suspect"});
}

// Removing a tag that is not in the list changes nothing.
TEST(TagListTest, RemoveTakesEveryOccurrence) {
  TagList tags{"Player", "Suspect", "Player"};
  tags.Remove("Player");
  EXPECT_EQ(tags.tags(), std::vector<std::string>{"Suspect"});
  tags.Remove("Nobody");
  EXPECT_EQ(tags.tags(), std::vector<std::string>{"Suspect"});
}

}  // namespace
}  // namespace AIPackage::test
