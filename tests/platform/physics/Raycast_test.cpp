/*
 * Checks what a ray reports: which volume it meets given layers, triggers and length, where it
 * meets it, and when a change to the scene becomes visible to it. RaycastTest builds lanes of four
 * boxes along +Z, and most of its tests name the first box that a ray down such a lane reports.
 * Layer changes, disabling and adding have to show without a sync, while moving a box that has
 * been through a step has to wait for SyncTransforms or the next step. The last two tests use the
 * plain PhysicsTest fixture for hollow and convex meshes and for exact distances and normals on
 * single solids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "PhysicsTestScene.h"
#include "platform/core/Math.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace platform::test {
namespace {

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Along +Z from a lane's start: a trigger at 3, a box on the ignore-ray layer at 6, a box on layer 8
// at 9 and a plain box at 12, each 1 m deep.
class RaycastTest : public PhysicsTest {
 protected:
  struct Lane {
    GameObject* zone;
    GameObject* hidden;
    GameObject* marked;
    GameObject* plain;
    glm::vec3 start;
  };

  void SetUp() override { lane = MakeLane(0.0f); }

  // Each box is 1 m deep, so its near face lies half a metre before its centre: 2.5, 5.5, 8.5 and
  // 11.5 from the start. Boxes are 1 m wide as well, so lanes at well separated x do not get in
  // each other's way.
  Lane MakeLane(float x) {
    Lane made{};
    made.start = {x, 0.0f, 0.0f};
    made.zone = &StaticBox("Zone", {x, 0.0f, 3.0f}, glm::vec3(1.0f), true);
    made.hidden = &StaticBox("Hidden", {x, 0.0f, 6.0f}, glm::vec3(1.0f));
    made.hidden->SetLayer(Physics::kIgnoreRaycastLayer);
    made.marked = &StaticBox("Marked", {x, 0.0f, 9.0f}, glm::vec3(1.0f));
    made.marked->SetLayer(8);
    made.plain = &StaticBox("Plain", {x, 0.0f, 12.0f}, glm::vec3(1.0f));
    return made;
  }
  [[nodiscard]] static std::string NameOf(const std::optional<RaycastHit>& hit) {
    // A miss becomes a name of its own, so tables can expect it like any hit, and a failure prints
    // what was met instead.
    return hit ? hit->gameObject()->name() : "nothing";
  }

  Lane lane{};
};

TEST_F(RaycastTest, MaskAndTriggerChoiceDecideTheHit) {
  // Each row removes some of the nearer boxes until the expected one comes first. With triggers
  // ignored and only layer 0 in the mask, Zone, Hidden and Marked all drop out and Plain is left.
  // A length of 2 ends before Zone's face at 2.5.
  const struct {
    const char* name;
    float maxDistance;
    int mask;
    QueryTriggers triggers;
    const char* hit;
  } cases[] = {
      {"defaults: triggers count", mathf::kInfinity, Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "Zone"},
      {"triggers ignored, layer 2 skipped", mathf::kInfinity, Physics::kDefaultRaycastLayers, QueryTriggers::Ignore,
       "Marked"},
      {"layer 2 asked for", mathf::kInfinity, Physics::kAllLayers, QueryTriggers::Ignore, "Hidden"},
      {"layer 0 only", mathf::kInfinity, 1 << 0, QueryTriggers::Ignore, "Plain"},
      {"too short", 2.0f, Physics::kAllLayers, QueryTriggers::Collide, "nothing"},
      {"no layers", mathf::kInfinity, 0, QueryTriggers::Collide, "nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameOf(Physics::Raycast(glm::vec3(0.0f), kForward, c.maxDistance, c.mask, c.triggers)), c.hit);
  }
}

TEST_F(RaycastTest, HitTellsWhereAndWhat) {
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Ray{{0.2f, 0.1f, 0.0f}, kForward}, 100.0f, 1 << 0, QueryTriggers::Ignore);
  // Must stop the test here, since the lines below dereference the optional.
  ASSERT_TRUE(hit);
  // Plain's centre at 12 less half its depth. The normal points back against the ray, and a box
  // without a RigidBody leaves the body reference empty.
  EXPECT_NEAR(hit->distance, 11.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 11.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 0.2f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(hit->rigidbody);
}

TEST_F(RaycastTest, RaycastAllListsEveryVolumeNearestFirst) {
  std::vector<std::string> names;
  // The direction has length 3, so a result must not depend on a unit vector being passed. Hidden
  // is missing because the default mask leaves its layer out, while triggers are included.
  for (const RaycastHit& hit : Physics::RaycastAll(glm::vec3(0.0f), kForward * 3.0f))
    names.push_back(hit.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Marked", "Plain"}));
}

TEST_F(RaycastTest, RunTimeChangesReachRays) {
  // The first three changes are made without a sync and must still be seen. Each row gets a lane
  // of its own, so one change cannot affect the next.
  const struct {
    const char* name;
    std::function<void(Engine&, const Lane&)> change;
    glm::vec3 offset;  // of the ray's start from the lane's
    int mask;
    QueryTriggers triggers;
    const char* hit;
  } cases[] = {
      {"a layer changed is seen at once",
       [](Engine&, const Lane& l) { l.zone->SetLayer(Physics::kIgnoreRaycastLayer); }, {}, Physics::kDefaultRaycastLayers,
       QueryTriggers::Collide, "Marked"},
      {"a volume disabled leaves at once",
       [](Engine&, const Lane& l) { l.zone->GetComponent<Collider>()->SetEnabled(false); }, {},
       Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "Marked"},
      {"a volume added joins at once",
       [](Engine& e, const Lane& l) {
         GameObject& post = e.CreateObject("Post");
         // Placed before the collider is added, so the volume joins at its final position. Its
         // near face is at 0.5, ahead of Zone's at 2.5.
         post.transform().SetPosition(l.start + glm::vec3(0.0f, 0.0f, 1.0f));
         post.AddComponent<BoxCollider>();
       },
       {}, Physics::kDefaultRaycastLayers, QueryTriggers::Collide, "Post"},
      {"a volume grown is seen after a sync",
       [](Engine&, const Lane& l) {
         // Grown to 6 m, the box covers 3 m to each side. The ray starts 2 m to the side, where
         // the other boxes reach only 0.5 m, so it can meet nothing but the grown one.
         l.plain->GetComponent<BoxCollider>()->size = {6.0f, 1.0f, 1.0f};
         Physics::SyncTransforms();
       },
       {2.0f, 0.0f, 0.0f}, Physics::kAllLayers, QueryTriggers::Collide, "Plain"},
  };
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at 50 and leaves x = 0 to the lane made in SetUp.
    x += 50.0f;
    const Lane changed = MakeLane(x);
    c.change(engine, changed);
    EXPECT_EQ(NameOf(Physics::Raycast(changed.start + c.offset, kForward, 100.0f, c.mask, c.triggers)), c.hit);
  }
}

TEST_F(RaycastTest, PlacementMovedByCodeReachesRaysWithTheNextSyncOrStep) {
  // The boxes go through one step before the move, so the move below changes volumes that the
  // world has already simulated.
  Steps(1);
  lane.plain->transform().SetPosition({0.0f, 0.0f, 1.5f});
  // Ignoring triggers keeps Zone from blocking the ray once Plain stands behind it. The result is
  // dereferenced unchecked, so every call needs something to hit.
  const auto distance = [] {
    return Physics::Raycast(glm::vec3(0.0f), kForward, 100.0f, 1 << 0, QueryTriggers::Ignore)->distance;
  };
  // Still the old face at 12 - 0.5, although the transform already says 1.5. After the sync the
  // face is at 1.5 - 0.5 = 1.0, and after the second move and a step at 4.5 - 0.5 = 4.0.
  EXPECT_NEAR(distance(), 11.5f, 1e-3f);
  Physics::SyncTransforms();
  EXPECT_NEAR(distance(), 1.0f, 1e-3f);
  lane.plain->transform().SetPosition({0.0f, 0.0f, 4.5f});
  Steps(1);
  EXPECT_NEAR(distance(), 4.0f, 1e-3f);
}

TEST_F(RaycastTest, RayHitsThePartOfABodyAndNamesTheBody) {
  GameObject& cart = engine.CreateObject("Cart");
  cart.transform().SetPosition({20.0f, 0.0f, 5.0f});
  GameObject& bumper = cart.CreateChild("Bumper");
  bumper.transform().SetLocalPosition({0.0f, 0.0f, -2.0f});
  bumper.AddComponent<BoxCollider>();
  cart.AddComponent<BoxCollider>();
  // The body is added after both colliders, and the child's volume must still be reported as
  // belonging to it.
  auto& body = cart.AddComponent<RigidBody>();
  body.isKinematic = true;

  const std::optional<RaycastHit> hit = Physics::Raycast({20.0f, 0.0f, 0.0f}, kForward);

  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), bumper.GetComponent<Collider>());
  EXPECT_EQ(hit->rigidbody.Get(), &body);
  // The bumper's centre is at z = 5 - 2 = 3, so its face is at 2.5, ahead of the cart's own box at
  // 4.5.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
}

TEST_F(PhysicsTest, ConvexFlagDecidesWhetherAStaticMeshIsHollow) {
  auto& mesh = engine.CreateObject("Hall").AddComponent<MeshCollider>();
  mesh.meshSize = glm::vec3(30.0f);
  const auto fromInside = [] { return Physics::Raycast(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, 100.0f); };
  // Hollow: the ray from inside meets the far wall from within.
  ASSERT_TRUE(fromInside());
  EXPECT_NEAR(fromInside()->distance, 15.0f, 1e-3f);
  // The wall is met from within, so its normal points back into the hall, against the ray.
  EXPECT_NEAR(fromInside()->normal.x, -1.0f, 1e-3f);

  mesh.convex = true;
  Physics::SyncTransforms();
  // Once convex, the mesh counts as solid and a ray that starts inside it reports nothing. From
  // outside, the face at x = -15 is 5 m from the start at -20.
  EXPECT_FALSE(fromInside());
  EXPECT_NEAR(Physics::Raycast({-20.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f})->distance, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, RaysMeetSolidsExactlyWhateverTheirSize) {
  // Worked distances: the ball is met sqrt(4 - 0.25) = 1.94 before its centre plane, so at 8.06.
  // The upright capsule's upper cap is centred at y = 2 - 0.5 = 1.5, and 0.3 off the axis its
  // surface is 0.4 higher, so the ray travels 10 - 1.9 = 8.1 and the normal is (0.3, 0.4) / 0.5.
  const struct {
    const char* name;
    std::function<void(GameObject&)> make;
    glm::vec3 origin;
    glm::vec3 direction;
    float distance;    // m; below 0: no hit
    glm::vec3 normal;  // zero where an edge is met and either face will do
  } cases[] = {
      {"a 2 km road from above", [](GameObject& o) { o.AddComponent<BoxCollider>().size = {40.0f, 1.0f, 2000.0f}; },
       {0.3f, 5.0f, -980.0f}, {0.0f, -1.0f, 0.0f}, 4.5f, {0.0f, 1.0f, 0.0f}},
      {"a turned box edge-on",
       [](GameObject& o) {
         // Half the diagonal of a 2 m square is sqrt(2), so the edge faces the ray at x = -1.41;
         // unturned, the face would be at -1.
         o.AddComponent<BoxCollider>().size = glm::vec3(2.0f);
         o.transform().SetLocalRotation(AngleAxis(45.0f, {0.0f, 1.0f, 0.0f}));
       },
       {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f - std::sqrt(2.0f), {}},
      {"a ball", [](GameObject& o) { o.AddComponent<SphereCollider>().radius = 2.0f; }, {0.0f, 0.5f, -10.0f},
       {0.0f, 0.0f, 1.0f}, 10.0f - std::sqrt(4.0f - 0.25f), glm::vec3(0.0f, 0.5f, -std::sqrt(3.75f)) / 2.0f},
      {"a capsule's side",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         // Lays the capsule along x. The straight part then reaches 1.5 m either way, so the ray
         // at x = 1.2 still meets the side and not an end cap.
         capsule.direction = 0;
         capsule.height = 4.0f;
       },
       {1.2f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 4.5f, {0.0f, 1.0f, 0.0f}},
      {"a capsule's end", [](GameObject& o) { o.AddComponent<CapsuleCollider>().height = 4.0f; },
       {0.3f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f - (1.5f + std::sqrt(0.25f - 0.09f)), {0.6f, 0.8f, 0.0f}},
      {"a box from inside", [](GameObject& o) { o.AddComponent<BoxCollider>().size = glm::vec3(4.0f); },
       {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, -1.0f, {}},
  };
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Solids stand 100 m apart and rays are 50 m long, which keeps each ray to its own solid.
    x += 100.0f;
    GameObject& solid = engine.CreateObject(c.name);
    solid.transform().SetPosition({x, 0.0f, 0.0f});
    // No sync or step follows, so size, radius and rotation set after AddComponent must already
    // count for a volume that has just joined.
    c.make(solid);
    const glm::vec3 origin = c.origin + glm::vec3(x, 0.0f, 0.0f);
    const std::optional<RaycastHit> hit = Physics::Raycast(origin, c.direction, 50.0f, Physics::kAllLayers);
    if (c.distance < 0.0f) {
      // Only a hit on the solid around the start is ruled out; the ray may meet something else.
      EXPECT_FALSE(hit && hit->gameObject() == &solid);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), &solid);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    if (c.normal != glm::vec3(0.0f)) {
      EXPECT_LT(glm::length(hit->normal - c.normal), 1e-4f);
    }
  }
}

}  // namespace
}  // namespace platform::test
