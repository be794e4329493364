/*
 * Checks that a walking character turns axis and button input into movement over a floor. Input is
 * set once and stays until changed, and stepping frames feeds it through the controller to the
 * capsule. Expectations are in metres and seconds, so the speeds and jump height set on the
 * controller can be compared directly.
 */
#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "platform/packages/HealthController.h"
#include "platform/packages/ThirdPersonController.h"
#include "platform/physics/CharacterMotor.h"

namespace platform::test {
namespace {

struct WalkingHeroFixture : ::testing::Test {
  Engine engine;
  GameObject& hero = CreateAt(engine, "TPS", {0.0f, 1.0f, 0.0f});  // capsule 2 m tall, standing
  ThirdPersonController& controller = hero.AddComponent<ThirdPersonController>();
  Input& input = engine.input();

  WalkingHeroFixture() {
    AddFloor(engine, 200.0f);
    hero.AddComponent<CharacterMotor>();
    controller.walkSpeed = 3.0f;
    controller.sprintSpeed = 6.0f;
    StepFrames(engine, 10);  // settle on the floor
  }

  [[nodiscard]] glm::vec3 where() const { return hero.transform().position(); }
  // Metres covered over `seconds` of frames, seen from above.
  [[nodiscard]] float Covered(float seconds) {
    const glm::vec3 from = where();
    StepFrames(engine, static_cast<int>(seconds * 60.0f));
    // Height is left out, so a jump or a settling step adds nothing to the distance.
    return glm::distance(glm::vec2(from.x, from.z), glm::vec2(where().x, where().z));
  }
};

TEST_F(WalkingHeroFixture, WalksToAPointOnTheVerticalAxisThenSprints) {
  ASSERT_TRUE(controller.isGrounded);
  input.SetAxis("Vertical", 1.0f);
  // Gives -1 after ten seconds without reaching 10 m. While the axis climbs to 1 the hero averages
  // half speed, so a third of a second of climbing costs 1/6 s.
  const int frames = StepUntil(engine, [&] { return where().z >= 10.0f; }, 60 * 10);
  ASSERT_GE(frames, 0);
  // 10 m at 3 m/s, plus the third of a second the smoothed axis takes to reach 1.
  EXPECT_NEAR(frames / 60.0f, 10.0f / 3.0f + 1.0f / 6.0f, 0.1f);
  EXPECT_NEAR(where().x, 0.0f, 1e-3f);
  EXPECT_NEAR(where().y, 1.0f, 0.05f);
  EXPECT_TRUE(controller.isGrounded);
  EXPECT_FALSE(controller.isSprinting);
  EXPECT_NEAR(Covered(1.0f), 3.0f, 0.05f);

  input.SetButton("Sprint", true);
  StepFrames(engine, 1);
  EXPECT_TRUE(controller.isSprinting);
  EXPECT_NEAR(Covered(1.0f), 6.0f, 0.05f);

  input.SetAxis("Vertical", 0.0f);  // holding sprint while standing is not sprinting
  StepFrames(engine, 60);
  EXPECT_FALSE(controller.isSprinting);
  EXPECT_NEAR(Covered(0.5f), 0.0f, 1e-3f);
}

TEST_F(WalkingHeroFixture, WalksRelativeToTheCameraRigAndTurnsThatWay) {
  GameObject& rig = engine.CreateObject("TPSCam");
  // The tilt must not drive the hero into the floor; the walk takes the rig's heading, yaw 90,
  // which is +x.
  rig.transform().SetEulerAngles({20.0f, 90.0f, 0.0f});  // looking down a little, toward +x
  controller.cameraRig = &rig;
  input.SetAxis("Vertical", 1.0f);
  StepFrames(engine, 60);
  // One second at 3 m/s, less the climb of the axis, is about 2.5 m.
  EXPECT_GT(where().x, 2.0f);
  EXPECT_NEAR(where().z, 0.0f, 1e-3f);
  EXPECT_NEAR(hero.transform().eulerAngles().y, 90.0f, 0.5f);
  input.SetAxis("Vertical", 0.0f);
  input.SetAxis("Horizontal", -1.0f);  // the rig's left: +z
  const float z = where().z;
  StepFrames(engine, 60);
  EXPECT_GT(where().z, z + 2.0f);
}

TEST_F(WalkingHeroFixture, JumpsItsJumpHeightAndLandsAgain) {
  controller.jumpHeight = 1.2f;
  // Stays down for all 120 frames, yet the hero must be standing again at the end.
  input.SetButton("Jump", true);
  float peak = where().y;
  for (int i = 0; i < 120; ++i) {
    engine.Step(kFrame);
    peak = std::max(peak, where().y);
  }
  EXPECT_NEAR(peak - 1.0f, 1.2f, 0.05f);
  EXPECT_TRUE(controller.isGrounded);
  EXPECT_NEAR(where().y, 1.0f, 0.05f);
}

TEST_F(WalkingHeroFixture, ADeadHeroNeitherWalksNorJumps) {
  // Added after the controller, so the controller has to notice it later than its own creation.
  auto& health = hero.AddComponent<HealthController>();
  health.TakeDamage(DamageInfo{100, {}});
  input.SetAxis("Vertical", 1.0f);
  input.SetButton("Jump", true);
  input.SetButton("Sprint", true);
  EXPECT_NEAR(Covered(1.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(where().y, 1.0f, 0.05f);
  EXPECT_FALSE(controller.isSprinting);
}

}  // namespace
}  // namespace platform::test
