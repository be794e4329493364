/*
 * Checks the table that ties named controls to axes, buttons, keys and commands, and the mapper
 * that carries control states through that table into the engine's input. The table tests read the
 * entries and the list of problems directly. The mapper tests set controls, run frames through a
 * shared fixture and read the input back, so a check sees a change only after the frame that
 * applies it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "window/Bindings.h"
#include "window/InputMapper.h"

namespace prowler::window {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Keeps the table's order and any duplicates, so the comparisons below also fix the order of a
// source's targets. A source with no entry gives an empty list.
std::vector<std::string> TargetsOf(const Bindings& bindings, const std::string& source) {
  std::vector<std::string> out;
  for (const Binding& b : bindings.entries())
    if (b.source == source) out.push_back(b.target.name);
  return out;
}

TEST(Bindings, DefaultsDriveMovementLookBackKeyAndActions) {
  const Bindings bindings = Bindings::Defaults();
  struct Case {
    const char* source;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {"key:W", {"Vertical"}},   {"key:Up", {"Vertical"}},      {"key:Left", {"Horizontal"}},
      {"mouse:x", {"Mouse X"}},  {"mouse:y", {"Mouse Y"}},      {"key:Escape", {"Escape"}},
      {"key:Space", {"Jump", "Brake"}}, {"pad:a", {"Jump"}},    {"padaxis:leftx", {"Horizontal"}},
      {"key:F12", {"screenshot"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TargetsOf(bindings, c.source), c.targets) << c.source;
  // Commands are looked up by source; one bound to something else, such as an axis, gives an empty
  // string.
  EXPECT_EQ(bindings.CommandOf("key:F11"), "fullscreen");
  EXPECT_EQ(bindings.CommandOf("key:W"), "");
}

// The first good line for a source drops its defaults and later ones add to it: key:Space goes
// from Jump and Brake to Fire, then Fire and Space. A rejected line leaves its source's defaults
// as they were.
TEST(Bindings, SettingsLinesReplaceTheDefaultsOfTheirSourceAndBadLinesKeepThem) {
  Bindings bindings = Bindings::Defaults();
  std::vector<std::string> problems;
  bindings.ApplyText(
      "# mine\n"
      "key:Space = button:Fire\n"
      "key:Space = key:Space\n"
      "key:W = none\n"
      "key:Up = axis:Vertical:oops\n"
      "mouse:z = axis:Mouse X\n"
      "key:Q button:Left\n"
      "key:E = command:explode\n"
      "pad:y = axis:Mouse Y:-0.5\n",
      "controls.cfg", problems);
  EXPECT_EQ(TargetsOf(bindings, "key:Space"), (std::vector<std::string>{"Fire", "Space"}));
  // The target none clears a source and counts as a valid line, so it adds no problem.
  EXPECT_TRUE(TargetsOf(bindings, "key:W").empty());
  EXPECT_EQ(TargetsOf(bindings, "key:Up"), std::vector<std::string>{"Vertical"});
  EXPECT_EQ(TargetsOf(bindings, "key:Q"), std::vector<std::string>{"Left"});
  EXPECT_EQ(TargetsOf(bindings, "pad:y"), std::vector<std::string>{"Mouse Y"});
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0], "controls.cfg:5: axis scale \"oops\" is not a number");
  EXPECT_EQ(problems[1], "controls.cfg:6: unknown mouse control \"z\" (x, y, wheel)");
  EXPECT_EQ(problems[2], "controls.cfg:7: expected SOURCE = TARGET");
  EXPECT_EQ(problems[3], "controls.cfg:8: unknown command \"explode\"");
}

TEST(Bindings, AnUnreadableFileIsReportedAndChangesNothing) {
  Bindings bindings = Bindings::Defaults();
  std::vector<std::string> problems;
  bindings.ApplyFile("/nonexistent/controls.cfg", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "/nonexistent/controls.cfg: cannot read the file");
  // Compared with a fresh default table, so the test holds when the number of defaults changes.
  EXPECT_EQ(bindings.entries().size(), Bindings::Defaults().entries().size());
}

struct MapperFixture : ::testing::Test {
  platform::Engine engine;
  // Refers into engine, so engine has to stay declared above it: members are built in declaration
  // order.
  platform::Input& input = engine.input();
  InputMapper mapper{Bindings::Defaults()};

  // The mapper writes to the input before the engine steps, so whatever a test has set shows in
  // the checks right after one Frame().
  void Frame() {
    mapper.Apply(input);
    engine.Step(kFrame);
  }
};

TEST_F(MapperFixture, HeldKeysSumOnTheirAxisAndLettingGoReturnsIt) {
  mapper.SetControl("key:W", 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  mapper.SetControl("key:Up", 1.0f);  // two keys on one side still read full, not double
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  // W and S are left held against each other once Up is let go: 1 - 1 = 0. Letting go of W then
  // leaves S alone at -1.
  mapper.SetControl("key:S", 1.0f);
  mapper.SetControl("key:Up", 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
  mapper.SetControl("key:W", 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), -1.0f);
  mapper.SetControl("key:S", 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(MapperFixture, ButtonsAndKeysGoDownAndUpOnceAndUnboundKeysKeepTheirNames) {
  mapper.SetControl("key:Space", 1.0f);
  mapper.SetControl("key:Escape", 1.0f);
  // C has no default binding, so the input sees it under its own name.
  mapper.SetControl("key:C", 1.0f);
  Frame();
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButtonDown("Brake"));
  EXPECT_TRUE(input.GetKeyDown(platform::Input::kBackKey));
  EXPECT_TRUE(input.GetKeyDown("C"));
  EXPECT_FALSE(input.GetKeyDown("Space"));  // bound: it feeds its targets only
  Frame();
  EXPECT_TRUE(input.GetButton("Jump"));
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  // Lets go of the held controls without naming them. The up events still need a Frame() to show.
  mapper.ReleaseAll();
  Frame();
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_TRUE(input.GetKeyUp("C"));
  EXPECT_TRUE(input.GetKeyUp(platform::Input::kBackKey));
}

// Motion adds up until the next Frame(), which uses it up; a control set with SetControl keeps its
// value until it is set again.
TEST_F(MapperFixture, MouseMovementLastsOneFrameAndSticksHonourTheDeadZone) {
  mapper.AddMotion("mouse:x", 20.0f);
  mapper.AddMotion("mouse:x", 10.0f);
  mapper.AddMotion("mouse:wheel", 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 3.0f);  // 30 pixels at 0.1, not clamped
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse ScrollWheel"), 0.1f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse ScrollWheel"), 0.0f);

  // Half the dead zone reads as 0, while -0.5 comes through as 0.5: the sign flips, but the size
  // is not rescaled for the dead zone.
  mapper.SetControl("padaxis:leftx", InputMapper::kStickDeadZone * 0.5f);
  mapper.SetControl("padaxis:lefty", -0.5f);  // the stick's y grows downward
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.5f);
  mapper.SetControl("padaxis:righttrigger", 0.9f);
  Frame();
  EXPECT_TRUE(input.GetButton("Accelerate"));
}

TEST_F(MapperFixture, OtherSourcesOfAnAxisAreNotOverwrittenWhileTheControlsStayPut) {
  // D is pressed and let go first, so the mapper has already written this axis and returned it to
  // 0. Were it to write that 0 again on every frame, the -0.4 set below would be lost.
  mapper.SetControl("key:D", 1.0f);
  Frame();
  mapper.SetControl("key:D", 0.0f);
  Frame();
  input.SetAxis("Horizontal", -0.4f);  // the on-screen joystick
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), -0.4f);
}

}  // namespace
}  // namespace prowler::window
