#include "platform/packages/ThirdPersonCamera.h"

#include <gtest/gtest.h>

#include "PackageTestSupport.h"

namespace platform::test {
namespace {

struct CameraFixture : ::testing::Test {
  Engine engine;
  GameObject& hero = CreateAt(engine, "TPS", {5.0f, 0.0f, 5.0f});
  GameObject& rig = engine.CreateObject("TPSCam");
  ThirdPersonCamera& camera = rig.AddComponent<ThirdPersonCamera>();

  CameraFixture() {
    camera.target = &hero;
    camera.distance = 4.0f;
    camera.height = 1.5f;
    camera.sensitivityX = 2.0f;
    camera.sensitivityY = 2.0f;
  }

  void Look(float x, float y, int frames) {
    engine.input().SetAxis(Input::kMouseXAxis, x);
    engine.input().SetAxis(Input::kMouseYAxis, y);
    StepFrames(engine, frames);
  }
};

TEST_F(CameraFixture, FollowsTheHeroFromBehindItsPivot) {
  StepFrames(engine, 1);
  EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(5.0f, 1.5f, 1.0f)), 0.0f, 1e-4f);
  hero.transform().SetPosition({-3.0f, 0.0f, 2.0f});
  StepFrames(engine, 1);
  EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(-3.0f, 1.5f, -2.0f)), 0.0f, 1e-4f);
}

TEST_F(CameraFixture, TurnsWithTheLookAxesWithinThePitchLimits) {
  Look(5.0f, 0.0f, 3);  // 10 degrees of yaw per frame
  EXPECT_NEAR(rig.transform().eulerAngles().y, 30.0f, 1e-3f);
  Look(0.0f, -10.0f, 10);  // mouse down looks down: pitch +20 per frame, held at the limit
  EXPECT_NEAR(rig.transform().eulerAngles().x, camera.maxPitch, 1e-3f);
  // The rig still sits `distance` from the pivot, along its view.
  const glm::vec3 pivot = hero.transform().position() + glm::vec3(0.0f, 1.5f, 0.0f);
  EXPECT_NEAR(glm::distance(rig.transform().position(), pivot), 4.0f, 1e-4f);
  EXPECT_GT(rig.transform().position().y, pivot.y);
}

TEST_F(CameraFixture, IgnoresLookInputWhileLockedAndKeepsARotationSetFromOutside) {
  rig.transform().SetEulerAngles({0.0f, 270.0f, 0.0f});
  camera.LockRotation(true);
  Look(5.0f, 5.0f, 10);
  EXPECT_NEAR(rig.transform().eulerAngles().y, 270.0f, 1e-3f);
  EXPECT_NEAR(rig.transform().eulerAngles().x, 0.0f, 1e-3f);
  // Locked, it still follows: 4 m behind, that is on +x for a rig facing -x.
  EXPECT_NEAR(glm::distance(rig.transform().position(), glm::vec3(9.0f, 1.5f, 5.0f)), 0.0f, 1e-4f);

  camera.LockRotation(false);
  StepFrames(engine, 1);
  EXPECT_NEAR(rig.transform().eulerAngles().y, 280.0f, 1e-3f);
}

}  // namespace
}  // namespace platform::test
