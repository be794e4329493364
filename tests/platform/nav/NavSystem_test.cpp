/*
 * Checks a navigation surface baked from walkable and obstacle boxes through its two queries, the
 * nearest surface point and the path between two points. The NavTest cases share a wall scene that
 * their fixture builds and bakes in its constructor, and they assert `baked` first because the
 * queries need a surface. The NavBake cases each set up their own engine to vary what goes into a
 * bake. Changed settings reach the queries only through another bake, so the order is build, bake,
 * then ask.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/nav/NavSystem.h"
#include "../core/EngineTestSupport.h"
#include "NavTestScene.h"

namespace platform::test {
namespace {

// Sums the straight segments between neighbouring corners. Starting at 1 keeps i - 1 valid and
// makes a path with no corners or a single one 0 long.
float PathLength(const NavPath& path) {
  float length = 0.0f;
  for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
  return length;
}

TEST_F(NavTest, SamplePositionFindsTheNearestSurfacePointWithinTheDistance) {
  ASSERT_TRUE(baked);
  const struct {
    const char* label;
    glm::vec3 point;
    float maxDistance;
    // An empty value means that no surface lies within maxDistance. The point 4 m above the floor
    // is found with a reach of 4.5 and missed with 3.5. The expected z of -19.4 lies 0.6 m inside
    // the floor's edge at -20, since the surface stops short of it.
    std::optional<glm::vec3> expected;
  } cases[] = {
      {"on the surface", {5.0f, 0.0f, -5.0f}, 1.0f, glm::vec3(5.0f, 0.0f, -5.0f)},
      {"above, within reach", {5.0f, 4.0f, -5.0f}, 4.5f, glm::vec3(5.0f, 0.0f, -5.0f)},
      {"above, out of reach", {5.0f, 4.0f, -5.0f}, 3.5f, std::nullopt},
      {"50 m off the edge, radius 20", {-5.0f, 0.0f, -69.4f}, 20.0f, std::nullopt},
      {"50 m off the edge, radius 120", {-5.0f, 0.0f, -69.4f}, 120.0f, glm::vec3(-5.0f, 0.0f, -19.4f)},
      {"on top of an obstacle", {-10.0f, 3.0f, 10.0f}, 1.0f, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<NavHit> hit = nav.SamplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    // The assertion above has matched both optionals, so past this line c.expected holds a value
    // too.
    if (!hit) continue;
    EXPECT_NEAR(hit->position.x, c.expected->x, 0.35f);
    EXPECT_NEAR(hit->position.y, c.expected->y, 0.25f);
    EXPECT_NEAR(hit->position.z, c.expected->z, 0.35f);
    // The distance is measured in 3D from the query point, so height counts: the hit from 4 m
    // above reports about 4.
    EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
    EXPECT_LE(hit->distance, c.maxDistance);
  }
}

TEST_F(NavTest, SurfaceKeepsAnAgentRadiusFromObstaclesAndEdges) {
  ASSERT_TRUE(baked);
  // 0.3 m from the wall's face and from the floor's edge: inside the agent radius, so the nearest
  // surface point lies farther out.
  for (glm::vec3 near : {glm::vec3(0.0f, 0.0f, -0.8f), glm::vec3(19.7f, 0.0f, -10.0f)}) {
    const std::optional<NavHit> hit = nav.SamplePosition(near, 2.0f);
    ASSERT_TRUE(hit.has_value());
    // The point is 0.3 m from the wall or edge, so moving 0.15 to 0.6 m puts the surface's border
    // roughly 0.45 to 0.9 m away from it.
    EXPECT_GT(hit->distance, 0.15f);
    EXPECT_LT(hit->distance, 0.6f);
  }
}

TEST_F(NavTest, BakeSettingsTakeEffectAtTheNextBake) {
  ASSERT_TRUE(baked);
  const glm::vec3 nearWall{0.0f, 0.0f, -1.3f};  // 0.8 m from the wall's face
  ASSERT_TRUE(nav.SamplePosition(nearWall, 0.1f).has_value());
  NavBakeSettings wide = nav.settings();
  wide.agentRadius = 1.0f;  // 1.2 m in whole cells
  nav.SetSettings(wide);
  // The old surface still answers here; the wider radius shows only after the Bake below.
  EXPECT_TRUE(nav.SamplePosition(nearWall, 0.1f).has_value());
  ASSERT_TRUE(nav.Bake());
  const std::optional<NavHit> hit = nav.SamplePosition(nearWall, 1.0f);
  ASSERT_TRUE(hit.has_value());
  // The wall's face is at z = -0.5, and 1.2 m of clearance moves the surface's border to -1.7.
  EXPECT_NEAR(hit->position.z, -1.7f, 0.15f);

  NavBakeSettings broken = nav.settings();
  broken.cellSize = 0.0f;
  nav.SetSettings(broken);
  // Emptied so that the single line counted below can only come from the failed bake.
  engine.log().Clear();
  EXPECT_FALSE(nav.Bake());
  // A failed bake also drops the surface of the earlier, successful one.
  EXPECT_FALSE(nav.hasSurface());
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_TRUE(engine.log().Lines()[0].starts_with("error: navigation bake"));
}

TEST_F(NavTest, CalculatePathGoesAroundTheWallThroughTheGap) {
  ASSERT_TRUE(baked);
  const NavPath path = nav.CalculatePath(WallScene::kSouth, WallScene::kNorth);
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 4u);
  EXPECT_LT(glm::distance(path.corners.front(), WallScene::kSouth), 0.3f);
  EXPECT_LT(glm::distance(path.corners.back(), WallScene::kNorth), 0.3f);
  // The gap starts at x = 12 and both ends lie at x = -10, so a path round the wall covers 22 m
  // out and 22 m back, over 44 m, while the straight line is 16 m.
  EXPECT_GT(PathLength(path), 2.0f * (WallScene::kWallMax.x - WallScene::kSouth.x));
  for (std::size_t i = 1; i < path.corners.size(); ++i)
    for (float t = 0.0f; t <= 1.0f; t += 0.02f) {
      // Points along each segment are tested, not just its corners, because a segment can cut
      // through the wall with both ends clear of it. A 25 m segment is tested every 0.5 m, finer
      // than the wall's 1 m thickness.
      const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
      ASSERT_GE(WallScene::DistanceToWall(p), 0.5f) << "segment " << i << " at t = " << t;
    }
}

TEST_F(NavTest, CalculatePathToUnreachablePlaces) {
  ASSERT_TRUE(baked);
  const struct {
    const char* label;
    glm::vec3 from;
    glm::vec3 to;
    NavPathStatus status;
  } cases[] = {
      {"to the island", WallScene::kSouth, WallScene::kIslandCenter, NavPathStatus::Partial},
      {"into the block", WallScene::kSouth, WallScene::kBlockCenter, NavPathStatus::Invalid},
      {"from far off the surface", {100.0f, 0.0f, 100.0f}, WallScene::kNorth, NavPathStatus::Invalid},
  };
  // A goal on a separate piece of surface gives a partial path, while an end with no surface near
  // it gives an invalid one. The block's centre is 3 m from its sides, so it counts as the second
  // kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const NavPath path = nav.CalculatePath(c.from, c.to);
    EXPECT_EQ(path.status, c.status);
    if (c.status == NavPathStatus::Invalid) {
      EXPECT_TRUE(path.corners.empty());
    }
  }
  const NavPath partial = nav.CalculatePath(WallScene::kSouth, WallScene::kIslandCenter);
  ASSERT_FALSE(partial.corners.empty());
  EXPECT_GT(partial.corners.back().x, 18.0f);  // the floor's edge nearest the island
  EXPECT_LT(partial.corners.back().x, 20.0f);
}

TEST(NavBake, OnlyEnabledGeometryOnShownObjectsCounts) {
  const struct {
    const char* label;
    bool shown;
    bool enabled;
    bool surface;
  } cases[] = {
      {"enabled on a shown object", true, true, true},
      {"on a hidden object", false, true, false},
      {"disabled", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Engine engine;
    // This floor is the engine's sole geometry, so leaving it out makes the bake itself fail and
    // no surface exists to query.
    GameObject& floor = AddBox<NavWalkable>(engine, "Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    floor.SetActive(c.shown);
    floor.GetComponent<NavWalkable>()->SetEnabled(c.enabled);
    NavSystem& nav = *engine.GetSystem<NavSystem>();
    EXPECT_EQ(nav.Bake(), c.surface);
    EXPECT_EQ(nav.hasSurface(), c.surface);
    EXPECT_EQ(nav.SamplePosition({0.0f, 0.0f, 0.0f}, 1.0f).has_value(), c.surface);
  }
}

TEST(NavBake, WithoutSurfaceQueriesFindNothing) {
  Engine engine;
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  EXPECT_FALSE(nav.Bake());
  // Callers have to expect a null mesh after a bake that found no geometry; the queries below then
  // report nothing, however large the search distance.
  EXPECT_EQ(nav.navMesh(), nullptr);
  EXPECT_FALSE(nav.SamplePosition({0.0f, 0.0f, 0.0f}, 1000.0f).has_value());
  const NavPath path = nav.CalculatePath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST(NavBake, BoxesFollowTheirObjectsPlacement) {
  Engine engine;
  // A 5 x 1 x 20 box turned 90 degrees about Y and scaled by 2 covers x in [-20, 20], z in [-5, 5],
  // with its top at y = 2.
  GameObject& floor = AddBox<NavWalkable>(engine, "Floor", {0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 20.0f});
  floor.transform().SetRotation(glm::angleAxis(90.0f * mathf::kDeg2Rad, glm::vec3(0.0f, 1.0f, 0.0f)));
  floor.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  ASSERT_TRUE(nav.Bake());
  // x = 17 is on the box only if both turn and scale count: without the turn it ends at x = 5,
  // without the scale at x = 10. The point at z = 8 further down would be on the box if the turn
  // were ignored.
  const std::optional<NavHit> alongX = nav.SamplePosition({17.0f, 2.0f, 0.0f}, 0.5f);
  ASSERT_TRUE(alongX.has_value());
  EXPECT_NEAR(alongX->position.y, 2.0f, 0.25f);
  EXPECT_FALSE(nav.SamplePosition({0.0f, 2.0f, 8.0f}, 0.5f).has_value());
}

TEST(NavBake, LargeAreasSpanManyTiles) {
  Engine engine;
  AddBox<NavWalkable>(engine, "Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
  AddBox<NavObstacle>(engine, "Wall", {0.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 190.0f});
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  ASSERT_TRUE(nav.Bake());
  const NavPath path = nav.CalculatePath({-90.0f, 0.0f, -90.0f}, {90.0f, 0.0f, 90.0f});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  bool passesWallEnd = false;
  // The wall runs from z = -95 to 95 on a floor ending at 100, so a path across must pass through
  // a 5 m gap at one end. The limit of 94 leaves a metre of tolerance.
  for (const glm::vec3& c : path.corners) passesWallEnd = passesWallEnd || std::abs(c.z) > 94.0f;
  EXPECT_TRUE(passesWallEnd);
}

TEST(NavBake, SceneLoadBakesAndPlacesItsAgents) {
  Engine engine;
  auto provider = std::make_unique<CodeSceneProvider>();
  provider->Add("Yard", [] {
    std::vector<std::unique_ptr<GameObject>> roots;
    auto floor = std::make_unique<GameObject>("Floor");
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<NavWalkable>().size = {20.0f, 1.0f, 20.0f};
    roots.push_back(std::move(floor));
    auto walker = std::make_unique<GameObject>("Walker");
    walker->transform().SetPosition({2.0f, 0.5f, 3.0f});
    walker->AddComponent<NavAgent>();
    roots.push_back(std::move(walker));
    return roots;
  });
  engine.SetSceneProvider(std::move(provider));
  engine.LoadScene("Yard");
  // No Bake is called here: loading the scene and stepping one frame must produce the surface and
  // put the agent on it. The walker starts 0.5 m above the floor and has to come down to it.
  engine.Step(kFrame);
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  ASSERT_TRUE(nav.hasSurface());
  NavAgent* agent = engine.Find("Walker")->GetComponent<NavAgent>();
  ASSERT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.25f);
  EXPECT_TRUE(agent->SetDestination({-5.0f, 0.0f, -5.0f}));
}

}  // namespace
}  // namespace platform::test
