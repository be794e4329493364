/*
 * Rides a bike through one continuous run of accelerating, turning and braking, driven by the
 * virtual axes alone. Each stage starts from the speed and heading the previous one left, so their
 * order matters.
 */
#include "platform/packages/BikeController.h"

#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "platform/physics/CharacterMotor.h"

namespace platform::test {
namespace {

TEST(BikeController, RidesFromTheVirtualAxesWithItsOwnCameraBehind) {
  Engine engine;
  AddFloor(engine, 200.0f);
  GameObject& bike = CreateAt(engine, "BikePlayer", {0.0f, 1.0f, 0.0f});
  bike.AddComponent<CharacterMotor>();
  auto& controller = bike.AddComponent<BikeController>();
  controller.maxSpeed = 10.0f;
  controller.acceleration = 5.0f;
  GameObject& camera = engine.CreateObject("BikeCamera");
  controller.bikeCamera = &camera;
  EXPECT_EQ(engine.FindObjectOfType<BikeController>(), &controller);

  engine.input().SetAxis("Vertical", 1.0f);
  StepFrames(engine, 60);  // 5 m/s², less while the smoothed axis ramps up over a third of a second
  // A linear ramp of 1/3 s costs half that time, 1/6 s of acceleration: 5 × 5/6 is about 4.17 m/s.
  EXPECT_NEAR(controller.speed, 5.0f * (1.0f - 1.0f / 6.0f), 0.1f);
  StepFrames(engine, 60 * 2);
  // Two more seconds would add 10 m/s to the 4.17, so the speed must be held at maxSpeed.
  EXPECT_FLOAT_EQ(controller.speed, 10.0f);
  EXPECT_GT(bike.transform().position().z, 15.0f);
  // Subtracting (0, -2, 5) gives a point 2 m above and 5 m behind, which is right while the bike
  // still faces +z.
  const glm::vec3 behind = bike.transform().position() - glm::vec3(0.0f, -2.0f, 5.0f);
  EXPECT_NEAR(glm::distance(camera.transform().position(), behind), 0.0f, 1e-3f);

  engine.input().SetAxis("Horizontal", 1.0f);  // full right at speed: 90 degrees a second, after the ramp
  StepFrames(engine, 60);
  EXPECT_NEAR(bike.transform().eulerAngles().y, 90.0f * (1.0f - 1.0f / 6.0f), 1.0f);

  engine.input().SetAxis("Horizontal", 0.0f);
  engine.input().SetAxis("Vertical", -1.0f);
  const int frames = StepUntil(engine, [&] { return controller.speed == 0.0f; }, 60 * 5);
  ASSERT_GE(frames, 0);
  const glm::vec3 stopped = bike.transform().position();
  // The axis stays at -1 during these frames, so the bike must stand still under the brake and not
  // back up.
  StepFrames(engine, 30);
  EXPECT_NEAR(glm::distance(glm::vec2(bike.transform().position().x, bike.transform().position().z),
                            glm::vec2(stopped.x, stopped.z)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace platform::test
