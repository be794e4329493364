/*
 * Runs small scenario files, console input and the data check end to end, comparing exit codes and
 * printed text. The fixture writes scripts into a temporary folder and plays them into one shared
 * stream, which keeps its text until a test clears it. Failed checks and script errors both count
 * as failures in the closing tally, and either turns the exit code to 1.
 */
#include "console/ScriptRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../platform/store/TempDirectory.h"
#include "ConsoleTestSupport.h"
#include "console/DataCheck.h"

namespace prowler::console::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed before the path is returned. A
  // subfolder in the name must already exist.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path file = folder.path() / name;
    std::ofstream(file) << text;
    return file;
  }

  int Play(const std::vector<std::filesystem::path>& files, const SessionOptions& options = TestOptions()) {
    return RunScripts(files, options, out);
  }

  platform::storetest::TempDirectory folder;
  std::ostringstream out;
};

TEST_F(ScriptRunnerTest, CountsEveryFileAndExitsZeroOnlyWhenAllHeld) {
  auto good = Write("good.scenario", "expect time = 0\nstep\nexpect realtime != 0\n");
  EXPECT_EQ(Play({good, good}), 0);
  // Steps are not tallied: two expect lines, played twice, give 4.
  EXPECT_EQ(out.str(), "4 passed, 0 failed\n");

  out.str("");
  auto bad = Write("bad.scenario", "expect time = 2\nwhat\n");
  EXPECT_EQ(Play({good, bad}), 1);
  std::string name = bad.string();
  // The unknown command is no check, yet it counts as a failure beside the false one; the 2 passed
  // come from the good file.
  EXPECT_EQ(out.str(), name + ":1: expected 2, got 0\n" + name + ":2: error: unknown command \"what\"\n" +
                           "2 passed, 2 failed\n");
}

TEST_F(ScriptRunnerTest, EachFileStartsAFreshRun) {
  auto first = Write("first.scenario", "prefs set int A 1\nstep 30\nset static ProbeRules.level 4\n");
  auto second = Write("second.scenario",
                      "expect pref A = absent\nexpect time = 0\nexpect static ProbeRules.level = 0\n");
  ProbeRules::Reset();
  SessionOptions options = TestOptions();
  // Each run registers its types afresh; the probes reset their class-wide state there, standing in
  // for the game's reset at the start of a run.
  options.extraTypes = [](platform::Registry& r) {
    // Assigning extraTypes replaces any hook set by TestOptions, so Probe is registered here as
    // well.
    Probe::Register(r);
    ProbeRules::Reset();
  };
  EXPECT_EQ(Play({first, second}, options), 0) << out.str();
  EXPECT_EQ(out.str(), "3 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, AFileThatCannotBeReadCountsAsOneFailure) {
  auto missing = folder.path() / "missing.scenario";
  // The second path is a directory, which exists but cannot be read as a script. The run goes on
  // after the first failure and counts both.
  EXPECT_EQ(Play({missing, folder.path()}), 1);
  EXPECT_EQ(out.str(), missing.string() + ": error: cannot read the file\n" + folder.path().string() +
                           ": error: cannot read the file\n0 passed, 2 failed\n");
}

TEST_F(ScriptRunnerTest, ScenePathsAreRelativeToTheScriptsFolder) {
  std::filesystem::create_directory(folder.path() / "scenes");
  Write("scenes/tiny.scene.json", R"({ "name": "Tiny", "objects": [ { "name": "Only" } ] })");
  auto script = Write("tiny.scenario", "load scenes/tiny.scene.json\nexpect scene = Tiny\nexpect exists Only = true\n");
  EXPECT_EQ(Play({script}), 0) << out.str();
}

TEST_F(ScriptRunnerTest, AnSqliteStoreKeepsPreferencesAcrossRunsAndFiles) {
  SessionOptions options = TestOptions();
  options.prefsFile = folder.path() / "prefs.sqlite3";
  auto store = Write("store.scenario", "prefs set int Level 5\nprefs set string Name Rook\nrestart\nexpect pref Level = 5\n");
  auto read = Write("read.scenario", "expect pref Level = 5\nexpect pref Name = Rook\nprefs del Name\n");
  auto gone = Write("gone.scenario", "expect pref Name = absent\n");
  // The order matters: the first file stores the values and checks Level after a restart, the
  // second finds both and deletes Name, and the third sees the deletion. That makes 1 + 2 + 1 = 4
  // checks.
  EXPECT_EQ(Play({store, read, gone}, options), 0) << out.str();
  EXPECT_EQ(out.str(), "4 passed, 0 failed\n");
}

// The run goes on in memory, but a write that cannot be saved fails its line, and so the script;
// what is still unsaved when the script ends is reported once more.
TEST_F(ScriptRunnerTest, AnUnusableStoreIsReportedAndTheRunGoesOnInMemory) {
  SessionOptions options = TestOptions();
  options.prefsFile = Write("prefs.sqlite3", "this is not a database, just text long enough to be read as a header");
  auto script = Write("s.scenario", "prefs set int A 1\nexpect pref A = 1\nexpect log contains prefs.sqlite3\n");
  EXPECT_EQ(Play({script}, options), 1) << out.str();
  EXPECT_THAT(out.str(), StartsWith("warning: " + options.prefsFile->string()));
  EXPECT_THAT(out.str(), HasSubstr(script.string() + ":1: error: " + options.prefsFile->string() +
                                   ": 1 change(s) not saved (\"A\"): not an SQLite database"));
  EXPECT_THAT(out.str(), HasSubstr(script.string() + ": error: at the end of the script: " +
                                   options.prefsFile->string() + ": 1 change(s) not saved"));
  EXPECT_THAT(out.str(), HasSubstr("2 passed, 2 failed"));
}

TEST(ConsoleRun, AnswersEachCommandAndPromptsOnlyWhenAsked) {
  std::istringstream in("step\nprint time\nexpect time != 0\nexpect time = 0\n");
  std::ostringstream out;
  EXPECT_EQ(RunConsole(in, out, TestOptions(), false), 1);
  EXPECT_EQ(out.str(), "ok\n0.016666668\nok\nconsole:4: expected 0, got 0.016666668\n1 passed, 1 failed\n");

  std::istringstream again("print scene\n");
  std::ostringstream prompted;
  EXPECT_EQ(RunConsole(again, prompted, TestOptions(), true), 0);
  // The prompt is written before each read, so a second one appears when the input ends, followed
  // by a newline and the tally.
  EXPECT_EQ(prompted.str(), "prowler> none\nprowler> \n0 passed, 0 failed\n");
}

TEST(DataCheck, PrintsEveryFaultAndExitsOneWhenThereIsAny) {
  std::ostringstream out;
  EXPECT_EQ(RunCheck(PROWLER_DATA_DIR, {}, out), 0);
  EXPECT_EQ(out.str(), "");

  EXPECT_EQ(RunCheck(PROWLER_DATA_DIR, {kTestDir / "fixture.scene.json"}, out), 0);
  EXPECT_EQ(out.str(), "");

  // One faulty file is enough for exit code 1, and the fixture scene adds no output. The stream
  // needs no clearing, as the checks above left it empty.
  EXPECT_EQ(RunCheck(PROWLER_DATA_DIR, {kTestDir / "broken.scene.json", kTestDir / "fixture.scene.json"}, out), 1);
  // Each file is named as it was given.
  EXPECT_EQ(out.str(), (kTestDir / "broken.scene.json").string() + ": A: unknown type \"NoSuchType\"\n");
}

}  // namespace
}  // namespace prowler::console::test
