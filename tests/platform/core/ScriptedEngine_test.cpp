#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ScriptDriver.h"

// The engine as a script sees it, where a scenario cannot check it: the order of the lines one
// frame writes to the debug log, and a scene load that fails (an error line counts as failed).
// Scripts run over the fixture scenes of the core scenarios.
namespace platform::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(PROWLER_TEST_DIR) / "platform" / "core";

// "NAME: STEP" for each name, in order.
std::vector<std::string> Steps(const std::vector<std::string_view>& names, std::string_view step) {
  std::vector<std::string> lines;
  for (std::string_view name : names) lines.push_back(std::string(name) + ": " + std::string(step));
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string Printed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class ScriptedEngine : public ::testing::Test {
 protected:
  // Runs the lines as `t.scenario` beside the fixtures; returns what they printed.
  std::string Run(std::string_view text) { return driver.Run(text); }

  prowler::test::ScriptDriver driver{{.folder = "platform/core", .scriptName = "t.scenario"}};
};

// The lifecycle fixture's shown probes in execution order: the early type first, then tree order.
const std::vector<std::string_view> kShown = {"Early", "First", "Child", "Second.a", "Second.b"};

TEST_F(ScriptedEngine, CreationStepsRunPerComponentInTreeOrderWithLowerPriorityFirst) {
  EXPECT_EQ(Run("load lifecycle.scene.json\nprint log\n"),
            Printed(Join({{"Early: Awake", "Early: OnEnable", "First: Awake", "First: OnEnable", "Child: Awake",
                           "Child: OnEnable", "Second.a: Awake", "Second.a: OnEnable", "Second.b: Awake",
                           "Second.b: OnEnable"},
                          Steps(kShown, "Start"), Steps(kShown, "Update"), Steps(kShown, "LateUpdate")})));
}

TEST_F(ScriptedEngine, AShownObjectStartsAtTheNextStepBeforeItsFirstUpdate) {
  Run("load lifecycle.scene.json\nlog clear\n");
  EXPECT_EQ(Run("show Later\nprint log\nlog clear\n"), "Later: Awake\nLater: OnEnable\n");
  std::vector<std::string_view> all = kShown;
  all.push_back("Later");
  EXPECT_EQ(Run("step\nprint log\n"), Printed(Join({{"Later: Start"}, Steps(all, "FixedUpdate"),
                                                    Steps(all, "Update"), Steps(all, "LateUpdate")})));
}

TEST_F(ScriptedEngine, HidingDisablesEverythingBelowAndDestroyingEndsWithOnDestroy) {
  Run("load destroy.scene.json\nlog clear\n");
  EXPECT_EQ(Run("hide Doomed\nprint log\nshow Doomed\nlog clear\n"), "Doomed: OnDisable\nPart: OnDisable\n");
  EXPECT_EQ(Run("call Doomed DebugProbe.DestroySelf 0\nstep\nprint log\n"),
            Printed({"Doomed: FixedUpdate", "Part: FixedUpdate", "Doomed: Update", "Part: Update",
                     "Doomed: LateUpdate", "Part: LateUpdate", "Doomed: OnDisable", "Part: OnDisable",
                     "Doomed: OnDestroy", "Part: OnDestroy"}));
}

TEST_F(ScriptedEngine, AHookRunsItsCallsInOrder) {
  Run("load hooks.scene.json\n");
  EXPECT_EQ(Run("click Canvas/Go\nstep\nprint log\n"), "A: Say hello\nA: Ping\nA: waited\n");
}

// A scene with faults builds nothing: the error lists every fault, the log holds them too, and
// the running scene goes on untouched.
TEST_F(ScriptedEngine, AFailedLoadReportsItsFaultsAndKeepsTheRunningScene) {
  Run("load hooks.scene.json\nlog clear\n");
  EXPECT_EQ(Run("load broken.scene.json\n"),
            "t.scenario:1: error: scene \"broken.scene.json\" did not load, 2 faults:\n"
            "  broken.scene.json: Typo/DebugProbe: no field \"logLifecycel\"\n"
            "  broken.scene.json: Go/Button.onClick[0]: DebugProbe has no method \"Pong\"\n");
  EXPECT_EQ(Run("print log\n"),
            "error: broken.scene.json: Typo/DebugProbe: no field \"logLifecycel\"\n"
            "error: broken.scene.json: Go/Button.onClick[0]: DebugProbe has no method \"Pong\"\n");
  EXPECT_EQ(Run("print scene\nprint exists Newcomer\ncall Target DebugProbe.Ping\nprint log\n"),
            "Hooks\nfalse\n"
            "error: broken.scene.json: Typo/DebugProbe: no field \"logLifecycel\"\n"
            "error: broken.scene.json: Go/Button.onClick[0]: DebugProbe has no method \"Pong\"\n"
            "A: Ping\n");
  EXPECT_EQ(Run("print journal scenes\n"), "load " + (kFixtures / "hooks.scene.json").string() + "\nload " +
                                               (kFixtures / "broken.scene.json").string() + "\n");
  EXPECT_EQ(driver.interpreter().tally().failed, 1);
}

}  // namespace
}  // namespace platform::test
