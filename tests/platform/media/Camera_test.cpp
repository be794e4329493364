/*
 * Checks which camera counts as the main one and how screen points and world points map onto each
 * other. Each test builds cameras in the fixture's own engine, poses one, and compares the ray or
 * pixel it returns with the axes and position of its transform. The screen size is static state
 * shared by all cameras, so the fixture puts it back to 1920 by 1080 when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/media/Camera.h"

namespace platform {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// Both vectors are normalized first, so their lengths don't matter, but neither may be zero. The
// clamp is needed because rounding can push the dot product of two unit vectors just past 1, where
// acos gives NaN.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  return std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * mathf::kRad2Deg;
}

class CameraTest : public ::testing::Test {
 protected:
  // Without this, the 800 by 600 screen set by one test would stay in force for the next, and the
  // edge test works out its expected angle from 1920 / 1080.
  ~CameraTest() override { Camera::SetScreenSize({1920, 1080}); }

  Camera& MakeCamera(const char* name, const char* tag = Camera::kMainCameraTag) {
    GameObject& o = engine.CreateObject(name);
    o.SetTag(tag);
    return o.AddComponent<Camera>();
  }

  Engine engine;
};

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAShownObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Minimap", "Untagged");
  // The unusable cameras are created ahead of the usable ones, so a lookup that ignored the tag,
  // the enabled flag or the active state would return one of them instead of TPS.
  Camera& disabled = MakeCamera("Cutscene");
  Camera& hidden = MakeCamera("Bike");
  Camera& first = MakeCamera("TPS");
  Camera& second = MakeCamera("FPS");
  disabled.SetEnabled(false);
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().SetTag("Untagged");
  EXPECT_EQ(Camera::main(), nullptr) << "a tag change is seen at once";
}

TEST_F(CameraTest, ScreenCentreRayIsTheForwardDirection) {
  Camera& camera = MakeCamera("Main");
  camera.transform().SetPosition({1, 2, 3});
  camera.transform().SetRotation(EulerToQuat({20, 135, 0}));
  Ray ray = camera.ScreenPointToRay(Camera::screenSize() * 0.5f);
  ExpectNear(ray.direction, camera.forward());
  // The ray starts on the near plane, not at the camera itself.
  ExpectNear(ray.origin, camera.position() + camera.forward() * camera.nearClipPlane);
}

TEST_F(CameraTest, ScreenEdgesAreAtTheFieldOfView) {
  Camera& camera = MakeCamera("Main");
  camera.transform().SetRotation(EulerToQuat({0, 90, 0}));
  const glm::vec2 size = Camera::screenSize();
  // The field of view is vertical and 30 degrees is half of it. The half width follows from the
  // aspect ratio: tan 30 is 0.577, times 1.778 gives 1.026, whose arctangent is about 45.7
  // degrees.
  const float halfWidthDegrees =
      std::atan(std::tan(30.0f * mathf::kDeg2Rad) * 1920.0f / 1080.0f) * mathf::kRad2Deg;
  struct Case {
    const char* name;
    glm::vec2 point;
    float degreesFromForward;
    glm::vec3 towards;  // the screen direction the ray leans to
  };
  const Case cases[] = {
      {"top", {size.x / 2, size.y}, 30.0f, camera.up()},
      {"bottom", {size.x / 2, 0}, 30.0f, -camera.up()},
      {"right", {size.x, size.y / 2}, halfWidthDegrees, camera.transform().right()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ray ray = camera.ScreenPointToRay(c.point);
    EXPECT_NEAR(DegreesBetween(ray.direction, camera.forward()), c.degreesFromForward, 1e-3f);
    // The angle alone is the same for the top and bottom edges; the sign of this dot product tells
    // them apart.
    EXPECT_GT(glm::dot(ray.direction, c.towards), 0.0f);
  }
}

TEST_F(CameraTest, WorldToScreenPointInvertsTheScreenRay) {
  Camera::SetScreenSize({800, 600});
  Camera& camera = MakeCamera("Main");
  camera.fieldOfView = 45.0f;
  camera.transform().SetPosition({-4, 1, 7});
  camera.transform().SetRotation(EulerToQuat({-10, 30, 5}));
  const glm::vec2 point{610, 95};
  Ray ray = camera.ScreenPointToRay(point);
  // Any distance along the ray lands on the same pixel, so 25 is arbitrary as long as it is in
  // front of the camera.
  glm::vec3 screen = camera.WorldToScreenPoint(ray.GetPoint(25.0f));
  EXPECT_NEAR(screen.x, point.x, 1e-2f);
  EXPECT_NEAR(screen.y, point.y, 1e-2f);
  EXPECT_GT(screen.z, 0.0f);
  EXPECT_LT(camera.WorldToScreenPoint(camera.position() - camera.forward()).z, 0.0f) << "behind the camera";
}

}  // namespace
}  // namespace platform
