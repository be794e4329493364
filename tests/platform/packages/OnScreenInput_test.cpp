/*
 * Checks that touch controls drive the engine's virtual axes and buttons. Pointer events change
 * the control first, and the input shows the result after the engine's next step, so the input
 * checks follow a Step. Hiding a control must also let go of what it held.
 */
#include <gtest/gtest.h>

#include "PackageTestSupport.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/packages/OnScreenJoystick.h"

namespace platform::test {
namespace {

struct JoystickFixture : ::testing::Test {
  Engine engine;
  GameObject& pad = engine.CreateObject("JoyStick");
  OnScreenJoystick& stick = pad.AddComponent<OnScreenJoystick>();
  Input& input = engine.input();

  JoystickFixture() { stick.movementRange = 100.0f; }

  // Offsets are pixels from the press point, and with a range of 100 an offset of 50 gives half
  // deflection. The closing step carries it to the axes.
  void DragBy(glm::vec3 offset) {
    stick.PointerDown({500, 300, 0});
    stick.Drag(glm::vec3(500, 300, 0) + offset);
    engine.Step(kFrame);
  }
};

TEST_F(JoystickFixture, DragDeflectsTheVirtualAxesFromTheNextFrameWithinTheUnitDisc) {
  struct Case {
    const char* name;
    glm::vec3 offset;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {"half right", {50, 0, 0}, 0.5f, 0.0f},
      {"full down", {0, -100, 0}, 0.0f, -1.0f},
      {"far up-left, clamped", {-300, 400, 0}, -0.6f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // {-300, 400} is 500 pixels long; scaled to 100 it becomes {-60, 80}, so the direction
    // survives as -0.6 and 0.8.
    DragBy(c.offset);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
    stick.PointerUp();
    engine.Step(kFrame);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
  }
}

TEST_F(JoystickFixture, RestrictedToOneAxisItLeavesTheOtherToOtherSources) {
  DragBy({60, 80, 0});
  stick.SetAxesToUse(JoystickAxes::OnlyVertical);
  engine.Step(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);  // the axis it left is zeroed once
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.8f);

  input.SetAxis("Horizontal", 1.0f);  // the keyboard or the console
  // 100 across and 50 up from the press point. The ignored 100 must not enter the clamp: both
  // together, 112 long, would leave the vertical at about 0.45 instead of 0.5.
  stick.Drag({600, 350, 0});
  engine.Step(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.5f);
  EXPECT_EQ(stick.deflection.x, 0.0f);
}

TEST_F(JoystickFixture, HidingTheStickLetsItGo) {
  DragBy({0, 100, 0});
  pad.SetActive(false);
  engine.Step(kFrame);
  EXPECT_FALSE(stick.isHeld);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
}

TEST(OnScreenButton, PressHoldAndReleaseFeedTheVirtualButton) {
  Engine engine;
  GameObject& holder = engine.CreateObject("SprintBtn");
  auto& button = holder.AddComponent<OnScreenButton>();
  button.buttonName = "Sprint";
  Input& input = engine.input();

  button.Press();
  engine.Step(kFrame);
  EXPECT_TRUE(input.GetButtonDown("Sprint"));
  // GetButtonDown holds for one frame; GetButton goes on while the button is pressed.
  engine.Step(kFrame);
  EXPECT_TRUE(input.GetButton("Sprint"));
  EXPECT_FALSE(input.GetButtonDown("Sprint"));
  button.Release();
  engine.Step(kFrame);
  EXPECT_TRUE(input.GetButtonUp("Sprint"));
  EXPECT_FALSE(input.GetButton("Sprint"));

  button.Press();
  engine.Step(kFrame);
  holder.SetActive(false);  // a hidden button cannot stay held
  engine.Step(kFrame);
  EXPECT_FALSE(input.GetButton("Sprint"));
  EXPECT_FALSE(button.isHeld);
}

}  // namespace
}  // namespace platform::test
