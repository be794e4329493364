/*
 * Checks the physics components without running a simulation: that fields can be written by name
 * through the registry, how the collider types relate, which body a collider belongs to, when it
 * takes part in the world, and what bounds it reports. The registry tests go from a type name to a
 * TypeInfo, then to a FieldInfo, and read the result back through the real C++ type. The bounds
 * tests set a transform and a shape, then compare with values worked out by hand from scale,
 * rotation and centre, in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace platform {
namespace {

// Compares with a tolerance per axis, because rotations go through sines and cosines and rarely
// give exact results.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PhysicsRegistry, SceneFieldsAreSetByName) {
  Engine engine;
  GameObject& object = engine.CreateObject("Thing");
  // Each row names a type and field, a value as scene data would give it, and a check on the typed
  // member. Numbers are given as doubles or ints while the members compare as floats, so a row
  // also covers the conversion: 0.3 must arrive as 0.3f.
  const struct {
    const char* type;
    const char* field;
    Value value;
    std::function<bool(const Component&)> holds;
  } cases[] = {
      {"RigidBody", "mass", 80.0, [](const Component& c) { return static_cast<const RigidBody&>(c).mass == 80.0f; }},
      {"RigidBody", "drag", 2.5, [](const Component& c) { return static_cast<const RigidBody&>(c).drag == 2.5f; }},
      {"RigidBody", "angularDrag", 0.5,
       [](const Component& c) { return static_cast<const RigidBody&>(c).angularDrag == 0.5f; }},
      {"RigidBody", "useGravity", false,
       [](const Component& c) { return !static_cast<const RigidBody&>(c).useGravity; }},
      {"RigidBody", "isKinematic", true,
       [](const Component& c) { return static_cast<const RigidBody&>(c).isKinematic; }},
      {"BoxCollider", "size", glm::vec3(2, 3, 4),
       [](const Component& c) { return static_cast<const BoxCollider&>(c).size == glm::vec3(2, 3, 4); }},
      {"BoxCollider", "center", glm::vec3(0, 1, 0),
       [](const Component& c) { return static_cast<const BoxCollider&>(c).center == glm::vec3(0, 1, 0); }},
      {"BoxCollider", "isTrigger", true,
       [](const Component& c) { return static_cast<const BoxCollider&>(c).isTrigger; }},
      {"SphereCollider", "radius", 12.0,
       [](const Component& c) { return static_cast<const SphereCollider&>(c).radius == 12.0f; }},
      {"SphereCollider", "isTrigger", true,
       [](const Component& c) { return static_cast<const SphereCollider&>(c).isTrigger; }},
      {"CapsuleCollider", "radius", 0.3,
       [](const Component& c) { return static_cast<const CapsuleCollider&>(c).radius == 0.3f; }},
      {"CapsuleCollider", "height", 1.8,
       [](const Component& c) { return static_cast<const CapsuleCollider&>(c).height == 1.8f; }},
      {"CapsuleCollider", "direction", 2,
       [](const Component& c) { return static_cast<const CapsuleCollider&>(c).direction == 2; }},
      {"CapsuleCollider", "center", glm::vec3(0, 0.9f, 0),
       [](const Component& c) { return static_cast<const CapsuleCollider&>(c).center == glm::vec3(0, 0.9f, 0); }},
      {"MeshCollider", "convex", true,
       [](const Component& c) { return static_cast<const MeshCollider&>(c).convex; }},
      {"MeshCollider", "meshSize", glm::vec3(4, 1, 2),
       [](const Component& c) { return static_cast<const MeshCollider&>(c).meshSize == glm::vec3(4, 1, 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.field);
    const TypeInfo* type = engine.registry().Find(c.type);
    ASSERT_NE(type, nullptr);
    // A new component for each row, so a value written by an earlier row cannot make a later check
    // pass.
    Component& component = object.AddComponent(*type);
    // FindField also reports the type that owns the field, which may be a base of the type
    // searched. The component pointer has to be cast to that owner before the field's address is
    // taken from it, or the address could point at the wrong place.
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = type->FindField(c.field, &owner);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->type->write(field->address(owner->cast(&component)), c.value), "");
    EXPECT_TRUE(c.holds(component));
  }
}

TEST(PhysicsRegistry, ColliderIsAnAbstractBaseOfEveryShape) {
  Engine engine;
  const Registry& registry = engine.registry();
  const TypeInfo* collider = registry.Find("Collider");
  ASSERT_NE(collider, nullptr);
  // An abstract type is registered without a create function, so callers must test create before
  // calling it.
  EXPECT_FALSE(collider->create);
  for (const char* shape : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"}) {
    SCOPED_TRACE(shape);
    const TypeInfo* type = registry.Find(shape);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(*collider));
    // The dynamic_cast proves that the created object really derives from Collider, where IsA only
    // shows what the registry says.
    EXPECT_NE(dynamic_cast<Collider*>(type->create().get()), nullptr);
  }
  EXPECT_FALSE(registry.Find("RigidBody")->IsA(*collider));
}

TEST(Collider, AttachedRigidbodyIsTheNearestOnItsObjectOrAParent) {
  Engine engine;
  GameObject& car = engine.CreateObject("Car");
  auto& carBody = car.AddComponent<RigidBody>();
  GameObject& door = car.CreateChild("Door");
  GameObject& handle = door.CreateChild("Handle");
  auto& handleVolume = handle.AddComponent<BoxCollider>();
  // The search climbs from the handle over the door, which has no body yet, to the car.
  EXPECT_EQ(handleVolume.attachedRigidbody(), &carBody);

  auto& doorBody = door.AddComponent<RigidBody>();
  // A body added later and nearer takes over, so the answer must not be fixed when the collider is
  // created.
  EXPECT_EQ(handleVolume.attachedRigidbody(), &doorBody);

  auto& lampVolume = engine.CreateObject("Lamp").AddComponent<SphereCollider>();
  EXPECT_EQ(lampVolume.attachedRigidbody(), nullptr);
}

TEST(Collider, TakesPartInTheWorldOnlyWhenEnabledOnAShownObject) {
  Engine engine;
  GameObject& object = engine.CreateObject("Crate");
  auto& volume = object.AddComponent<BoxCollider>();
  EXPECT_TRUE(volume.InWorld());
  volume.SetEnabled(false);
  EXPECT_FALSE(volume.InWorld());
  // Enabled again first, so that the hidden object alone explains the last result.
  volume.SetEnabled(true);
  object.SetActive(false);
  EXPECT_FALSE(volume.InWorld());
}

class ColliderBoundsTest : public ::testing::Test {
 protected:
  // The engine has to be declared before the two references, since members are initialised in this
  // order and both objects come from it.
  Engine engine;
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& object = parent.CreateChild("Shape");
};

TEST_F(ColliderBoundsTest, BoxFollowsCentreRotationAndScale) {
  parent.transform().SetPosition({10, 0, 0});
  object.transform().SetLocalScale({2, 1, 1});
  object.transform().SetLocalRotation(AngleAxis(90, {0, 1, 0}));  // local +X onto world -Z
  auto& box = object.AddComponent<BoxCollider>();
  box.size = {1, 2, 4};
  box.center = {1, 0, 0};

  const Bounds b = box.bounds();

  // The centre (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by the parent to
  // (10, 0, -2). The half size (0.5, 1, 2) scales to (1, 1, 2), and the turn swaps X and Z to give
  // (2, 1, 1).
  ExpectNear(b.center, {10, 0, -2});
  ExpectNear(b.extents(), {2, 1, 1});
}

TEST_F(ColliderBoundsTest, RotatedBoxEnclosesItsCorners) {
  object.transform().SetLocalRotation(AngleAxis(45, {0, 0, 1}));
  auto& box = object.AddComponent<BoxCollider>();

  // The default box reaches 0.5 each way, so its corner at (0.5, 0.5) lies 0.707 from the centre
  // and points straight along an axis after 45 degrees. Z is the rotation axis and keeps its 0.5.
  const float half = std::sqrt(2.0f) / 2.0f;
  ExpectNear(box.bounds().extents(), {half, half, 0.5f});
}

TEST_F(ColliderBoundsTest, SphereUsesTheLargestScale) {
  object.transform().SetLocalPosition({0, 5, 0});
  object.transform().SetLocalScale({3, 1, -2});
  auto& sphere = object.AddComponent<SphereCollider>();
  sphere.radius = 2.0f;
  sphere.center = {0, 1, 0};

  const Bounds b = sphere.bounds();

  // The centre follows the Y scale of 1, 5 + 1 = 6, but a sphere cannot stretch: its radius takes
  // the largest scale on every axis, 2 * 3 = 6.
  ExpectNear(b.center, {0, 6, 0});
  ExpectNear(b.extents(), {6, 6, 6});
}

TEST_F(ColliderBoundsTest, CapsuleLiesAlongItsAxis) {
  // Half the height scales with the capsule's own axis, the radius with the larger of the other
  // two. Along Z with scale (2, 1, 3), that is 1 * 3 = 3 and 0.5 * 2 = 1. The half height never
  // drops below the radius, so radius 1 with height 0.5 gives 1 all round.
  const struct {
    const char* name;
    int direction;
    float radius, height;
    glm::vec3 scale;
    glm::vec3 extents;
  } cases[] = {
      {"upright", 1, 0.5f, 2.0f, {1, 1, 1}, {0.5f, 1.0f, 0.5f}},
      {"along X", 0, 0.5f, 3.0f, {1, 1, 1}, {1.5f, 0.5f, 0.5f}},
      {"along Z, scaled", 2, 0.5f, 2.0f, {2, 1, 3}, {1.0f, 1.0f, 3.0f}},
      {"height below the diameter is a ball", 1, 1.0f, 0.5f, {1, 1, 1}, {1, 1, 1}},
  };
  auto& capsule = object.AddComponent<CapsuleCollider>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One capsule serves all rows, so every input is set again each time; bounds must follow the
    // current values.
    object.transform().SetLocalScale(c.scale);
    capsule.direction = c.direction;
    capsule.radius = c.radius;
    capsule.height = c.height;
    ExpectNear(capsule.bounds().extents(), c.extents);
  }
}

TEST_F(ColliderBoundsTest, MeshUsesItsBoxAroundTheCentre) {
  auto& mesh = object.AddComponent<MeshCollider>();
  mesh.meshSize = {4, 2, 6};
  mesh.center = {0, 1, 0};

  const Bounds b = mesh.bounds();

  // Half the mesh size on either side of the centre: on Y, 1 - 1 = 0 and 1 + 1 = 2.
  ExpectNear(b.min(), {-2, 0, -3});
  ExpectNear(b.max(), {2, 2, 3});
}

}  // namespace
}  // namespace platform
