/*
 * Checks where map icons and edge-of-screen arrows are placed for objects in the world. Both kinds
 * of marker are worked out during a frame, so each test sets up a scene, steps the engine and then
 * reads the placement off the marker. Minimap positions are pixels from the map's centre;
 * off-screen positions are pixels on a 1920 × 1080 screen with y going up.
 */
#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "platform/core/Math.h"
#include "platform/media/Camera.h"
#include "platform/packages/Minimap.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/OffScreenMarker.h"

namespace platform::test {
namespace {

TEST(Minimap, PlacesEnabledMarkersAroundItsCentre) {
  struct Case {
    const char* name;
    float centreYaw;
    glm::vec3 markerAt;
    bool keepAtEdge;
    glm::vec3 mapPosition;
    bool onMap;
  };
  // 50 m of world on a 100-pixel disc: 2 pixels per metre.
  const Case cases[] = {
      {"ahead", 0.0f, {0, 0, 20}, true, {0, 40, 0}, true},
      {"to the right", 0.0f, {10, 0, 0}, true, {20, 0, 0}, true},
      {"ahead of a centre facing east is on its left", 90.0f, {0, 0, 20}, true, {-40, 0, 0}, true},
      {"beyond the range, kept on the rim", 0.0f, {0, 0, -80}, true, {0, -100, 0}, true},
      {"beyond the range, off the map", 0.0f, {0, 0, -80}, false, {0, -100, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    GameObject& hero = engine.CreateObject("Hero");
    // The map turns with its centre: when that faces +x, an object 20 m along +z lies to the left,
    // at -40.
    hero.transform().SetEulerAngles({0.0f, c.centreYaw, 0.0f});
    auto& map = engine.CreateObject("MiniMap").AddComponent<Minimap>();
    map.center = &hero;
    map.worldRadius = 50.0f;
    map.mapRadius = 100.0f;
    // This decides onMap alone: 80 m behind is 160 pixels and is pulled in to -100 with either
    // setting.
    map.keepAtEdge = c.keepAtEdge;
    auto& marker = CreateAt(engine, "Car", c.markerAt).AddComponent<MinimapMarker>();
    StepFrames(engine, 1);
    EXPECT_NEAR(glm::distance(marker.mapPosition, c.mapPosition), 0.0f, 1e-3f);
    EXPECT_EQ(marker.onMap, c.onMap);
  }
}

TEST(Minimap, DisabledOrRemovedMarkersLeaveTheMapAndIconsTurnWithTheirObject) {
  Engine engine;
  GameObject& hero = engine.CreateObject("Hero");
  auto& map = engine.CreateObject("MiniMap").AddComponent<Minimap>();
  map.center = &hero;
  GameObject& car = CreateAt(engine, "Car", {0, 0, 10});
  car.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  auto& marker = car.AddComponent<MinimapMarker>();
  marker.rotateWithObject = true;
  StepFrames(engine, 1);
  EXPECT_TRUE(marker.onMap);
  EXPECT_NEAR(marker.iconRotation, -30.0f, 1e-3f);  // turned right: clockwise on the map
  marker.SetEnabled(false);
  StepFrames(engine, 1);
  EXPECT_FALSE(marker.onMap);
  marker.SetEnabled(true);
  StepFrames(engine, 1);
  EXPECT_TRUE(marker.onMap);
  // Destroys the component and not the car, which is why the car can still be asked for it.
  engine.Destroy(marker);
  StepFrames(engine, 2);
  EXPECT_EQ(car.GetComponent<MinimapMarker>(), nullptr);
}

struct OffScreenFixture : ::testing::Test {
  Engine engine;
  GameObject& eye = engine.CreateObject("Main Camera");
  GameObject& arrow = engine.CreateObject("Arrow");
  GameObject& enemy = CreateAt(engine, "Enemy", {0, 0, 10});
  OffScreenMarker& marker = enemy.AddComponent<OffScreenMarker>();

  OffScreenFixture() {
    Camera::SetScreenSize({1920.0f, 1080.0f});
    // The marker is not handed a camera; the tag is what makes this one the main camera.
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>();
    marker.indicator = &arrow;
    marker.edgeMargin = 40.0f;
  }
};

TEST_F(OffScreenFixture, InViewTheIndicatorSitsOverTheObject) {
  StepFrames(engine, 1);
  EXPECT_TRUE(marker.onScreen);
  EXPECT_NEAR(glm::distance(marker.screenPosition, glm::vec3(960, 540, 0)), 0.0f, 0.5f);
  EXPECT_TRUE(arrow.activeSelf());
  EXPECT_EQ(arrow.transform().localPosition(), marker.screenPosition);
  marker.showOnScreen = false;
  StepFrames(engine, 1);
  EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(OffScreenFixture, OutOfViewItPointsFromTheScreensEdge) {
  // The edges leave the 40-pixel margin: 1920 - 40 = 1880 on the right, 1080 - 40 = 1040 at the
  // top. Angles count from straight up, positive to the left, and an object straight behind sends
  // the arrow to the bottom at 180.
  struct Case {
    const char* name;
    glm::vec3 enemyAt;
    glm::vec3 edge;
    float angle;
  };
  const Case cases[] = {
      {"far to the right", {100, 0, 10}, {1880, 540, 0}, -90.0f},
      {"far to the left", {-100, 0, 10}, {40, 540, 0}, 90.0f},
      {"high above", {0, 100, 10}, {960, 1040, 0}, 0.0f},
      {"straight behind", {0, 0, -10}, {960, 40, 0}, 180.0f},
      {"behind and to the right", {30, 0, -10}, {1880, 540, 0}, -90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy.transform().SetPosition(c.enemyAt);
    StepFrames(engine, 1);
    EXPECT_FALSE(marker.onScreen);
    EXPECT_TRUE(marker.shown);
    EXPECT_NEAR(glm::distance(marker.screenPosition, c.edge), 0.0f, 1.0f);
    // DeltaAngle takes the short way round, so -180 also passes for 180.
    EXPECT_NEAR(mathf::DeltaAngle(marker.indicatorAngle, c.angle), 0.0f, 0.5f);
  }
}

TEST_F(OffScreenFixture, DisablingTheMarkerHidesItsIndicatorAndEnablingBringsItBack) {
  StepFrames(engine, 1);
  marker.SetEnabled(false);
  // No frame is stepped first: disabling hides the arrow at once, while the enabled marker gets a
  // frame to show it.
  EXPECT_FALSE(arrow.activeSelf());
  StepFrames(engine, 2);
  EXPECT_FALSE(arrow.activeSelf());
  marker.SetEnabled(true);
  StepFrames(engine, 1);
  EXPECT_TRUE(arrow.activeSelf());
  // The arrow is a separate object that outlives the marker, so it must be hidden when the marker
  // goes.
  engine.Destroy(marker);
  StepFrames(engine, 1);
  EXPECT_FALSE(arrow.activeSelf());
}

}  // namespace
}  // namespace platform::test
