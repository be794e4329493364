/*
 * Checks the search for the navigation surface point nearest to a position. The search begins with
 * the radius it is given and widens step by step; if nothing is found, the position itself comes
 * back.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"
#include "util/KesTools.h"

namespace Kestrel::test {
namespace {

// An engine with a 40 m square floor (top at y = 0); the surface keeps 0.6 m from its edges,
// so it spans x and z in [-19.4, 19.4].
class KesToolsTest : public ::testing::Test {
 protected:
  void BakeFloor() {
    platform::GameObject& floor = engine.CreateObject("Floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    // The floor must be baked after its size is set, as the search sees only the baked surface.
    floor.AddComponent<platform::NavWalkable>().size = {40.0f, 1.0f, 40.0f};
    ASSERT_TRUE(nav().Bake());
  }

  platform::NavSystem& nav() { return *engine.GetSystem<platform::NavSystem>(); }

  platform::Engine engine;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.35f);
  EXPECT_NEAR(actual.y, expected.y, 0.25f);
  EXPECT_NEAR(actual.z, expected.z, 0.35f);
}

TEST_F(KesToolsTest, FindsTheNearestSurfacePointWideningTheSearchByHundredMetres) {
  BakeFloor();
  // From a radius of 20 the searches reach 20, 120 and 220 m. A point 50 m off is missed by the
  // first, and one 150 m off by the first two.
  const struct {
    const char* label;
    glm::vec3 from;
    glm::vec3 expected;
  } cases[] = {
      {"on the surface: itself", {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}},
      {"above the surface", {5.0f, 8.0f, -5.0f}, {5.0f, 0.0f, -5.0f}},
      {"50 m off the edge: found by the second search", {-5.0f, 0.0f, -69.4f}, {-5.0f, 0.0f, -19.4f}},
      {"150 m off the edge: found by the third search", {-5.0f, 0.0f, -169.4f}, {-5.0f, 0.0f, -19.4f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectNear(KesTools::GetPointOnNavMesh(c.from, 20.0f), c.expected);
  }
}

TEST_F(KesToolsTest, GivesUpWithThePointItselfWhenNoSurfaceIsInReach) {
  const glm::vec3 from{3.0f, 1.0f, -2.0f};
  EXPECT_EQ(KesTools::GetPointOnNavMesh(from, 20.0f), from) << "no surface at all";

  BakeFloor();
  // This is the starting radius plus all the widening steps, with 100 m to spare, and it is
  // measured from the surface's edge at -19.4.
  const float beyondTheLastSearch = 20.0f + KesTools::kRadiusStep * KesTools::kMaxAttempts + 100.0f;
  const glm::vec3 far{0.0f, 0.0f, -19.4f - beyondTheLastSearch};
  EXPECT_EQ(KesTools::GetPointOnNavMesh(far, 20.0f), far) << "farther than the last search";
}

}  // namespace
}  // namespace Kestrel::test
