/*
 * Checks how renderers share and copy materials, when they are visible, and how their world bounds
 * are worked out. Materials come from a small catalogue that the fixture sets up, and fetching the
 * same name again gives the same shared object, which lets the tests compare pointers. Asking a
 * renderer for its material swaps a private copy into the slot, while the shared accessors leave
 * the slot alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace platform {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class RendererTest : public ::testing::Test {
 protected:
  // The catalogue has to be in place before a test fetches a material, since the properties are
  // taken from it.
  RendererTest() {
    engine.assets().SetCatalog(nlohmann::json::parse(R"({ "Material": {
      "Paint": { "color": [1, 0, 0], "mainTextureOffset": [0.25, 0] },
      "Wreck": { "color": [0.1, 0.1, 0.1, 1] }
    } })"));
  }
  std::shared_ptr<Material> Shared(std::string_view name) { return engine.assets().Get<Material>(name); }
  MeshRenderer& MakeRenderer(const char* name) {
    auto& renderer = engine.CreateObject(name).AddComponent<MeshRenderer>();
    // Slot 0 holds Paint and slot 1 holds Wreck. The pointers are shared, so two renderers made
    // here use the same two objects.
    renderer.materials = {Shared("Paint"), Shared("Wreck")};
    return renderer;
  }

  Engine engine;
};

TEST_F(RendererTest, MaterialIsTheRenderersOwnCopy) {
  MeshRenderer& car = MakeRenderer("Car");
  MeshRenderer& van = MakeRenderer("Van");
  // This call changes the renderer: it makes the copy and stores it in slot 0. Code that just
  // wants to look at the material should use sharedMaterial, which makes no copy.
  std::shared_ptr<Material> own = car.material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, Shared("Paint"));
  EXPECT_EQ(own->name(), "Paint (Instance)");
  // Paint lists three colour components, so alpha is filled in as 1.
  EXPECT_EQ(own->color, Color(1, 0, 0, 1)) << "the copy starts with the shared properties";
  own->color = Color(0, 0, 1, 1);
  EXPECT_EQ(car.material(), own) << "made once";
  EXPECT_EQ(car.sharedMaterial(), own) << "the copy takes the slot";
  EXPECT_EQ(van.sharedMaterial(), Shared("Paint"));
  EXPECT_EQ(Shared("Paint")->color, Color(1, 0, 0, 1));
  EXPECT_EQ(car.SharedMaterialAt(1), Shared("Wreck")) << "other slots stay shared";
}

TEST_F(RendererTest, SharedMaterialChangesReachEveryUser) {
  MeshRenderer& car = MakeRenderer("Car");
  MeshRenderer& van = MakeRenderer("Van");
  // Writing through the shared pointer changes the asset itself, so the van sees 0.25 + 0.005 =
  // 0.255 although it was not touched.
  car.sharedMaterial()->mainTextureOffset.x += 0.005f;
  EXPECT_FLOAT_EQ(van.sharedMaterial()->mainTextureOffset.x, 0.255f);
}

TEST_F(RendererTest, SettingAMaterialReplacesTheCopy) {
  MeshRenderer& car = MakeRenderer("Car");
  std::shared_ptr<Material> own = car.material();
  car.SetMaterial(Shared("Wreck"));
  EXPECT_EQ(car.sharedMaterial(), Shared("Wreck"));
  // The earlier copy belonged to the old material. A new one is made from Wreck, so changes made
  // to the old copy are not carried over.
  std::shared_ptr<Material> fresh = car.material();
  EXPECT_NE(fresh, own);
  EXPECT_EQ(fresh->name(), "Wreck (Instance)");
}

TEST_F(RendererTest, SlotsBeyondTheListAreEmptyUntilSet) {
  MeshRenderer& car = MakeRenderer("Car");
  EXPECT_EQ(car.MaterialAt(3), nullptr);
  // Setting index 3 on a list of two grows it to four. Slot 2, which nobody set, is left null, and
  // asking for its own copy gives null too.
  car.SetMaterialAt(3, Shared("Paint"));
  ASSERT_EQ(car.materials.size(), 4u);
  EXPECT_EQ(car.SharedMaterialAt(2), nullptr);
  EXPECT_EQ(car.MaterialAt(2), nullptr);
  // Empty slots are kept in the result, so its indices match the renderer's slots.
  EXPECT_EQ(car.MaterialInstances().size(), 4u);
}

TEST_F(RendererTest, SceneDataNamesMaterials) {
  GameObject& o = engine.CreateObject("Hero");
  auto& body = o.AddComponent<SkinnedMeshRenderer>();
  const TypeInfo* type = engine.registry().Find("SkinnedMeshRenderer");
  ASSERT_NE(type, nullptr);
  const TypeInfo* owner = nullptr;
  // The field may be declared on a base type, and FindField reports which one through owner. The
  // component has to be cast to that type before the field's address is taken, since the address
  // is relative to it.
  const FieldInfo* field = type->FindField("materials", &owner);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->type->write(field->address(owner->cast(&body)), Value(ValueList{"Wreck", "Paint"})), "");
  ASSERT_EQ(body.materials.size(), 2u);
  EXPECT_EQ(body.materials[0], Shared("Wreck"));
  EXPECT_EQ(body.materials[1]->color, Color(1, 0, 0, 1));
}

TEST_F(RendererTest, DisabledOrHiddenRendererIsNotDrawn) {
  MeshRenderer& car = MakeRenderer("Car");
  EXPECT_TRUE(car.isVisible());
  car.SetEnabled(false);
  EXPECT_FALSE(car.isVisible());
  car.SetEnabled(true);
  car.gameObject().SetActive(false);
  EXPECT_FALSE(car.isVisible());
}

TEST_F(RendererTest, BoundsFollowPlacementRotationAndScale) {
  struct Case {
    const char* name;
    glm::vec3 parentScale;
    glm::vec3 scale;
    float yaw;  // degrees about +Y
    glm::vec3 boundsCenter;
    glm::vec3 expectedCenter;
    glm::vec3 expectedSize;
  };
  // The local box is 2 by 4 by 6 and the child sits at x = 5. A parent scale of 2 doubles both
  // size and offset, giving a centre at x = 10. A quarter turn carries the box centre from +z to
  // +x, so 5 + 1 = 6, and swaps the 2 and the 6. At 45 degrees the axis-aligned box must hold the
  // turned one: (2 + 6) * 0.7071 = 5.657 on both x and z.
  const Case cases[] = {
      {"unit", {1, 1, 1}, {1, 1, 1}, 0, {0, 0, 0}, {5, 0, 0}, {2, 4, 6}},
      {"scaled", {1, 1, 1}, {2, 3, 0.5f}, 0, {0, 0, 0}, {5, 0, 0}, {4, 12, 3}},
      {"parent scale counts", {2, 2, 2}, {1, 1, 1}, 0, {0, 0, 0}, {10, 0, 0}, {4, 8, 12}},
      {"quarter turn swaps x and z", {1, 1, 1}, {1, 1, 1}, 90, {0, 0, 1}, {6, 0, 0}, {6, 4, 2}},
      {"eighth turn widens", {1, 1, 1}, {1, 1, 1}, 45, {0, 0, 0}, {5, 0, 0}, {5.656854f, 4, 5.656854f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = engine.CreateObject("Parent");
    parent.transform().SetLocalScale(c.parentScale);
    GameObject& child = parent.CreateChild("Mesh");
    child.transform().SetLocalPosition({5, 0, 0});
    child.transform().SetLocalScale(c.scale);
    child.transform().SetLocalRotation(EulerToQuat({0, c.yaw, 0}));
    auto& renderer = child.AddComponent<MeshRenderer>();
    renderer.boundsSize = {2, 4, 6};
    renderer.boundsCenter = c.boundsCenter;
    Bounds b = renderer.bounds();
    ExpectNear(b.center, c.expectedCenter);
    ExpectNear(b.size, c.expectedSize);
  }
}

}  // namespace
}  // namespace platform
