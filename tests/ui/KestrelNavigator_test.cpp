/*
 * Checks the line that a Navigator draws between two positions. DoUpdate fills wayPoint and hands
 * the same points to the line renderer, and Clear empties both. The corners come from the baked
 * navigation surface, so a test that wants a path must call BakeFloor first.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"
#include "platform/ui/LineRenderer.h"
#include "ui/KestrelNavigator.h"

namespace Kestrel::test {
namespace {

// The path drawer over a 40 m floor (top at y = 0; the surface spans x and z in [-19.4, 19.4]),
// or over nothing at all.
class PathDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawer.lineRenderer = &engine.CreateObject("Line").AddComponent<platform::LineRenderer>();
  }

  void BakeFloor() {
    platform::GameObject& floor = engine.CreateObject("Floor");
    // A box 1 m high centred at -0.5 has its top at exactly 0, the height from which the expected
    // corners are counted.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<platform::NavWalkable>().size = {40.0f, 1.0f, 40.0f};
    ASSERT_TRUE(engine.GetSystem<platform::NavSystem>()->Bake());
  }

  [[nodiscard]] std::vector<glm::vec3> Drawn() const { return drawer.lineRenderer->positions; }

  // The engine is declared before the drawer and so outlives it; the line object belongs to the
  // engine.
  platform::Engine engine;
  Navigator drawer;
};

// Corners may lie a little off in x and z on the baked surface, but the height is held to 1 cm
// because the lift is what the cases test.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.35f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.z, expected.z, 0.35f);
}

TEST_F(PathDrawerTest, DrawsTheCornersLiftedAboveTheStartAndStartsOffTheSurfaceAtTheStartItself) {
  BakeFloor();
  // Corners are drawn at the start's height plus 1: a start at 1.5 gives 2.5, one at 3 gives 4. A
  // start away from the surface is put in front as it is, unlifted, which makes three points
  // instead of two.
  const struct {
    const char* label;
    glm::vec3 from;
    glm::vec3 to;
    std::vector<glm::vec3> expected;
  } cases[] = {
      {"both ends on the surface: a straight path", {-5, 0, -5}, {5, 0, 5}, {{-5, 1, -5}, {5, 1, 5}}},
      {"the start 1.5 m up: every corner 2.5 m up", {-5, 1.5f, -5}, {5, 0, 5}, {{-5, 2.5f, -5}, {5, 2.5f, 5}}},
      {"the start 3 m up, beyond the path search: from there, then from the floor below",
       {-5, 3, -5}, {5, 0, 5}, {{-5, 3, -5}, {-5, 4, -5}, {5, 4, 5}}},
      {"the start 10 m off the edge: from there, then from the edge",
       {-29.4f, 0, 0}, {5, 0, 0}, {{-29.4f, 0, 0}, {-19.4f, 1, 0}, {5, 1, 0}}},
      {"both ends off the surface: the path joins the points nearest each",
       {-29.4f, 0, 0}, {0, 0, 50}, {{-29.4f, 0, 0}, {-19.4f, 1, 0}, {0, 1, 19.4f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    drawer.DoUpdate(c.from, c.to);
    // The sizes are asserted first, since the loop below indexes both lists by the expected count.
    ASSERT_EQ(drawer.wayPoint.size(), c.expected.size());
    ASSERT_EQ(Drawn().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      ExpectNear(drawer.wayPoint[i], c.expected[i]);
      EXPECT_EQ(Drawn()[i], drawer.wayPoint[i]);
    }
  }
}

TEST_F(PathDrawerTest, WithoutAnySurfaceTheLineIsTheStartAloneAndClearingEmptiesIt) {
  const glm::vec3 from{3.0f, 1.0f, -2.0f};
  drawer.DoUpdate(from, {10.0f, 0.0f, 10.0f});
  // The lone point keeps its height of 1, so the lift does not apply to it.
  EXPECT_EQ(drawer.wayPoint, std::vector<glm::vec3>{from});
  EXPECT_EQ(Drawn(), std::vector<glm::vec3>{from});

  drawer.Clear();
  EXPECT_TRUE(drawer.wayPoint.empty());
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PathDrawerTest, KeepsItsPointsWhenTheLineRendererIsGone) {
  BakeFloor();
  engine.Destroy(drawer.lineRenderer->gameObject());
  // One frame passes so that the line is gone before DoUpdate runs, which must still compute both
  // corners.
  engine.Step(1.0f / 60.0f);
  drawer.DoUpdate({-5, 0, -5}, {5, 0, 5});
  EXPECT_EQ(drawer.wayPoint.size(), 2u);
}

}  // namespace
}  // namespace Kestrel::test
