/*
 * Starts the built tool as a child process and checks its exit status and the text it writes. The
 * Tool and ToolUsage tests go through RunTool, which feeds a script by pipe and returns both
 * streams once the child ends. The TerminalConsole tests hold a TerminalSession instead, typing
 * keys and waiting for replies in turn; a wait searches past the previous match, so the order of
 * the waits matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../platform/store/TempDirectory.h"
#include "ConsoleTestSupport.h"
#include "ToolProcess.h"

// The tool as a user runs it: what reaches standard output and standard error, exit statuses, the
// command line, and the console at a terminal.
namespace prowler::console::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kData = PROWLER_DATA_DIR;
const std::string kFixtures = kTestDir.string();

// Counts matches that do not overlap, since the search resumes after the end of the last one: "aa"
// occurs twice in "aaaa". The part must not be empty, or the position would never advance.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(Tool, TheConsoleEchoesTheLogToStandardErrorWithItsLevelAndNoTime) {
  platform::storetest::TempDirectory folder;
  // The data folder is copied so that its remote-config.json can be replaced with broken JSON
  // without touching the real one. A preference file that is no database gives the log a second
  // fault.
  std::filesystem::copy(kData, folder.path() / "data", std::filesystem::copy_options::recursive);
  std::ofstream(folder.path() / "data" / "remote-config.json") << "{ not json";
  std::ofstream(folder.path() / "prefs.db") << "this is not a database";
  ToolRun run = RunTool({"console", "--data", (folder.path() / "data").string(), "--prefs",
                         (folder.path() / "prefs.db").string()},
                        "load " + kFixtures + "/echo.scene.json\ncall Probe DebugProbe.Ping\nprint scene\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // Answers and the closing summary stay apart from the log: one ok for the load, one for the
  // call, then the scene's name. Logged errors leave the exit status at 0.
  EXPECT_EQ(run.out, "ok\nok\nEcho\n0 passed, 0 failed\n");
  // Every line of standard error is one log line: its level, then the text as the log holds it.
  std::istringstream lines(run.err);
  std::vector<std::string> levels;
  for (std::string line; std::getline(lines, line);) {
    // The text after the level may not begin with a digit or an opening bracket, which rules out a
    // leading time.
    EXPECT_THAT(line, ::testing::MatchesRegex("(info|warning|error): [^0-9\\[].*")) << run.err;
    levels.push_back(line.substr(0, line.find(':')));
  }
  EXPECT_THAT(levels, ::testing::Contains("error"));
  EXPECT_THAT(levels, ::testing::Contains("warning"));
  EXPECT_THAT(run.err, HasSubstr("info: Probe: Ping\n"));
}

TEST(Tool, AFailedLoadPrintsEachFaultOnceInConsoleAndScript) {
  const std::string scene = kFixtures + "/faults.scene.json";
  const std::string faults[] = {"faults.scene.json: A: unknown type \"NoSuchType\"",
                                "faults.scene.json: B: layer 40 is out of range 0..31"};
  ToolRun console = RunTool({"console", "--data", kData}, "load " + scene + "\n");
  ToolRun script = RunTool({"script", "--data", kData, "-"}, "load " + scene + "\n");
  for (const ToolRun& run : {console, script}) {
    EXPECT_EQ(run.status, 1);
    // The streams are joined before counting, so a fault printed on standard output and echoed on
    // standard error counts as 2 and fails.
    for (const std::string& fault : faults) EXPECT_EQ(Occurrences(run.out + run.err, fault), 1u) << run.out << run.err;
  }
  EXPECT_THAT(script.out, StartsWith("stdin:1: error: scene \"" + scene + "\" did not load, 2 faults:\n"));
}

TEST(Tool, ReadsAScriptFromStandardInputForADash) {
  ToolRun run = RunTool({"script", "--data", kData, "-"}, "load Demo\nexpect scene = Demo\nexpect time = 1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "stdin:3: expected 1, got 0.016666668\n1 passed, 1 failed\n");
}

// One command line the tool must reject. The name becomes part of the test's name, so it must be
// unique and alphanumeric.
struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  std::string word;  // the word the message names
};

class ToolUsage : public ::testing::TestWithParam<UsageCase> {};

// Status 2 sets a command line that was not understood apart from status 1, a run that failed. The
// message belongs on standard error alone.
TEST_P(ToolUsage, ExitsTwoNamingTheWordNotUnderstood) {
  ToolRun run = RunTool(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ToolUsage,
                         ::testing::Values(UsageCase{"UnknownCommand", {"frobnicate"}, "\"frobnicate\""},
                                           UsageCase{"UnknownOption", {"script", "--fast", "x.scenario"}, "--fast"},
                                           UsageCase{"MisspeltFlag", {"check", "--strictly"}, "--strictly"},
                                           UsageCase{"ExtraWord", {"console", "extra"}, "extra"},
                                           UsageCase{"NoCommand", {}, "subcommand"}),
                         [](const auto& info) { return info.param.name; });

TEST(Tool, SaysItsVersion) {
  ToolRun run = RunTool({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "prowler 1.4.2\n");
}

TEST(Tool, CheckWarnsOfUnsetNeededReferencesAndFailsOnThemWhenStrict) {
  const std::string scene = kFixtures + "/unwired.scene.json";
  const std::string warnings = scene + ": Fader/Prowler::UIFader.img: warning: the component needs this reference, "
                                       "and it is not set\n" +
                               scene + ": Reason/Prowler::LevelFailMessage.reasonText: warning: the component needs "
                                       "this reference, and it is not set\n";
  // Both runs print the same warnings on standard output; --strict turns the exit status from 0 to
  // 1.
  ToolRun lenient = RunTool({"check", "--data", kData, scene});
  EXPECT_EQ(lenient.status, 0);
  EXPECT_EQ(lenient.out, warnings);
  ToolRun strict = RunTool({"check", "--strict", "--data", kData, scene});
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.out, warnings);
  // Wired, the same components raise nothing.
  ToolRun wired = RunTool({"check", "--strict", "--data", kData, kFixtures + "/wired.scene.json"});
  EXPECT_EQ(wired.status, 0);
  EXPECT_EQ(wired.out, "");
}

TEST(Tool, CheckNamesEachFileAsItWasWritten) {
  // The path takes a detour through "..", so normalising it before printing would fail the
  // comparison.
  ToolRun run = RunTool({"check", "--data", kData, kFixtures + "/../console/broken.scene.json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kFixtures + "/../console/broken.scene.json: A: unknown type \"NoSuchType\"\n");
}

// At a terminal the console edits lines: the up arrow recalls the last line, tab completes, and
// escape sequences never reach what is run.
TEST(TerminalConsole, RecallsHistoryWithTheUpArrow) {
  TerminalSession terminal({"console", "--data", kData});
  ASSERT_TRUE(terminal.started());
  ASSERT_TRUE(terminal.WaitFor("prowler> "));
  terminal.Type("load Demo\r");
  ASSERT_TRUE(terminal.WaitFor("ok"));
  terminal.Type("print text Canvas/StartDLG/Title\r");
  ASSERT_TRUE(terminal.WaitFor("Press Start")) << terminal.transcript();
  // The prompt is awaited before the arrow key is sent. The next "Press Start" must then come from
  // the recalled command, as the search is already past the first one.
  ASSERT_TRUE(terminal.WaitFor("prowler> "));
  terminal.Type("\x1b[A\r");
  EXPECT_TRUE(terminal.WaitFor("Press Start")) << terminal.transcript();
  terminal.Type("\x1b[A\x1b[A\x1b[A\x1b[A\r");  // three lines back is the oldest, and it stays there
  EXPECT_TRUE(terminal.WaitFor("ok")) << terminal.transcript();
  terminal.Type("quit\r");
  EXPECT_TRUE(terminal.WaitFor("bye")) << terminal.transcript();
  EXPECT_THAT(terminal.transcript(), Not(HasSubstr("unknown command"))) << terminal.transcript();
  EXPECT_THAT(terminal.transcript(), Not(HasSubstr("^[[A")));
}

TEST(TerminalConsole, CompletesCommandsPathsAndTypeNames) {
  TerminalSession terminal({"console", "--data", kData});
  ASSERT_TRUE(terminal.started());
  ASSERT_TRUE(terminal.WaitFor("prowler> "));
  terminal.Type("lo\t Demo\r");  // `lo` could be `load` or `log`: nothing is completed...
  EXPECT_TRUE(terminal.WaitFor("unknown command \"lo\"")) << terminal.transcript();
  terminal.Type("loa\t Demo\r");  // ...`loa` can only be `load`
  EXPECT_TRUE(terminal.WaitFor("ok")) << terminal.transcript();
  // The first tab must add the rest of StartDLG and the slash, as Ti follows directly; the second
  // completes Title, giving Canvas/StartDLG/Title.
  terminal.Type("print text Canvas/Sta\tTi\t\r");
  EXPECT_TRUE(terminal.WaitFor("Press Start")) << terminal.transcript();
  terminal.Type("fields AudioSou\t\r");
  EXPECT_TRUE(terminal.WaitFor("method Play()")) << terminal.transcript();
  terminal.Type("prefs cl\t\r");
  EXPECT_TRUE(terminal.WaitFor("ok")) << terminal.transcript();
  EXPECT_THAT(terminal.transcript(), Not(HasSubstr("error: no object")));
}

}  // namespace
}  // namespace prowler::console::test
