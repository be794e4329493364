/*
 * Runs console lines through an Interpreter over a real Session and checks three things: the
 * printed text, the tally of passed and failed lines, and the state of the engine behind them. Run
 * returns what one block printed and empties the stream, so an expected string covers its own
 * block alone, and line numbers in messages start again at 1. The engine, preferences and tally
 * carry over from one Run to the next within a test, while each test has its own session. That is
 * why most tests load a scene in a first Run and check the output of a second.
 */
#include "console/Interpreter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ConsoleTestSupport.h"
#include "console/Completion.h"
#include "platform/core/Random.h"

namespace prowler::console::test {
namespace {

using ::testing::HasSubstr;

TEST_F(ConsoleTest, FailedChecksReportWhatWasExpectedAndWhatWasThere) {
  EXPECT_EQ(Run("expect time = 5\n"
                "expect time != 0\n"
                "expect log contains ready\n"
                "prefs set string Name \"Rook One\"\n"
                "expect pref Name lacks One\n"
                "expect pref Name = \"\"\n"
                "expect pref Name = Rook\n"),
            "t.scenario:1: expected 5, got 0\n"
            "t.scenario:2: expected != 0, got 0\n"
            "t.scenario:3: expected contains ready, got \"\"\n"
            "t.scenario:5: expected lacks One, got Rook One\n"
            "t.scenario:6: expected \"\", got Rook One\n"
            "t.scenario:7: expected Rook, got Rook One\n");
  EXPECT_EQ(interpreter.tally().passed, 0);
  EXPECT_EQ(interpreter.tally().failed, 6);
}

// The same list is laid out in two ways: print puts each entry on its own line, while a failed
// check joins the entries with " | " so that the report stays on one line.
TEST_F(ConsoleTest, ManyLinedValuesPrintOneLinePerLineAndReportOnOne) {
  Run("load probe.scene.json\n");
  // The empty list of steps still gets its line, the name followed by a blank, so a record prints
  // one line for each field.
  EXPECT_EQ(Run("print field Car ConsoleTest::Probe.reward\n"), "kill 0\nbonus 0\nsteps \n");
  EXPECT_EQ(Run("call Car ConsoleTest::Probe.Greet \"the chief\"\n"
                "call Wall ConsoleTest::Probe.Greet you\n"
                "print log\n"
                "expect log = none\n"),
            "Car greets the chief\nWall greets you\n"
            "t.scenario:4: expected none, got Car greets the chief | Wall greets you\n");
}

TEST_F(ConsoleTest, TheScriptGoesOnAfterFailuresAndErrors) {
  EXPECT_EQ(Run("nonsense here\n"
                "expect time = 1\n"
                "step 60\n"
                "expect time = 1\n"),
            "t.scenario:1: error: unknown command \"nonsense\"\n"
            "t.scenario:2: expected 1, got 0\n");
  EXPECT_EQ(interpreter.tally().passed, 1);
  // Errors and failed checks share one count: the unknown command and the first time check make 2.
  EXPECT_EQ(interpreter.tally().failed, 2);
}

// The message is what follows "t.scenario:1: error: ", so a row need not repeat the prefix.
struct ErrorCase {
  std::string line;
  std::string message;
};

// Joins the console fixture with a parameter, which gives each row a session and a tally of its
// own; a row cannot disturb the next.
class CommandErrors : public ConsoleTest, public ::testing::WithParamInterface<ErrorCase> {};

// Every command that cannot run says why on one line and counts as one failure.
TEST_P(CommandErrors, PrintOneErrorLineAndCountAsFailed) {
  Run("load probe.scene.json\n");
  ASSERT_EQ(interpreter.tally().failed, 0);
  // Comparing the whole output shows that there is one error line and nothing besides.
  EXPECT_EQ(Run(GetParam().line + "\n"), "t.scenario:1: error: " + GetParam().message + "\n");
  EXPECT_EQ(interpreter.tally().failed, 1);
  EXPECT_EQ(interpreter.tally().passed, 0);
}

// Text that cannot be read as a number is quoted back (got "many"), while a number of the wrong
// kind is named by its kind (got a float). At 60 frames a second, "run 1e18" would need 6e19
// frames, far beyond 2147483647. "run until" stops on a frame, not at the limit itself: with max
// 0.1 it reports 0.11666667, which is seven frames of 1/60 s. A suggestion appears for a near
// name, as "Cra" gives "Car", but not for a distant one such as "stepping".
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandErrors,
    ::testing::Values(
        ErrorCase{"fly away", "unknown command \"fly\""},
        ErrorCase{"print \"open", "column 7: the quote is not closed"},
        ErrorCase{"step 1 2", "usage: step [N]"},
        ErrorCase{"step -1", "step: expected a whole number from 0 to 2147483647, got \"-1\""},
        ErrorCase{"step 1.5", "step: expected a whole number from 0 to 2147483647, got \"1.5\""},
        ErrorCase{"run soon", "run: expected a number, got \"soon\""},
        ErrorCase{"run -1", "run: the duration cannot be negative, got -1"},
        ErrorCase{"run 1e18", "run: 1e18 s takes more than 2147483647 frames"},
        ErrorCase{"frame 0", "frame: the duration must be positive, got 0"},
        ErrorCase{"seed x", "seed: expected a whole number from 0 to 4294967295, got \"x\""},
        ErrorCase{"restart now", "usage: restart"},
        ErrorCase{"prefs", "usage: prefs clear | prefs del KEY | prefs set int|float|string KEY VALUE"},
        ErrorCase{"prefs wipe", "usage: prefs clear | prefs del KEY | prefs set int|float|string KEY VALUE"},
        ErrorCase{"prefs set bool A true", "prefs set: expected int, float or string, got \"bool\""},
        ErrorCase{"prefs set int A 1.5",
                  "prefs set int: expected a whole number from -2147483648 to 2147483647, got \"1.5\""},
        ErrorCase{"prefs set float A x", "prefs set float: expected a number, got \"x\""},
        ErrorCase{"load Nowhere",
                  "scene \"Nowhere\" did not load: no scene \"Nowhere\": there is no file " PROWLER_DATA_DIR
                  "/scenes/Nowhere.scene.json"},
        ErrorCase{"show Nobody", "no object \"Nobody\""},
        ErrorCase{"hide Car/Wheel", "no object \"Car/Wheel\""},
        ErrorCase{"click Car", "\"Car\" has no Button"},
        ErrorCase{"call Car ConsoleTest::Probe", "expected TYPE.METHOD, got \"ConsoleTest::Probe\""},
        ErrorCase{"call Car Probe.Fly", "ConsoleTest::Probe has no method \"Fly\""},
        ErrorCase{"call Car Nothing.Add 1", "unknown type \"Nothing\""},
        ErrorCase{"call Car Label.Add 1", "\"Car\" has no Label"},
        ErrorCase{"call Car ConsoleTest::ProbeRules.Finish", "\"ConsoleTest::ProbeRules\" is not a component type"},
        ErrorCase{"call Car Probe.Add", "ConsoleTest::Probe.Add takes 1 argument(s), 0 given"},
        ErrorCase{"call Car Probe.Add many", "ConsoleTest::Probe.Add argument 1: expected a whole number, got \"many\""},
        ErrorCase{"call Car Probe.Add 1.5", "ConsoleTest::Probe.Add: argument 1: expected a whole number, got a float"},
        ErrorCase{"call static ProbeRules.Fly", "ConsoleTest::ProbeRules has no class-wide method \"Fly\""},
        ErrorCase{"call static ProbeRules.Twice", "ConsoleTest::ProbeRules.Twice takes 1 argument(s), 0 given"},
        ErrorCase{"set Car Probe.nothing 1", "ConsoleTest::Probe has no field \"nothing\""},
        ErrorCase{"set Car Probe.count lots", "Probe.count: expected a whole number, got \"lots\""},
        ErrorCase{"set Car Probe.flag yes", "Probe.flag: expected true or false, got \"yes\""},
        ErrorCase{"set Car Probe.mode Hide", "Probe.mode: unknown ConsoleTest::ProbeMode value \"Hide\""},
        ErrorCase{"set Car Probe.mode 7", "Probe.mode: ConsoleTest::ProbeMode has no value 7"},
        ErrorCase{"set Car Probe.offset \"1 2\"", "Probe.offset: expected a vector \"x y z\", got \"1 2\""},
        ErrorCase{"set Car Probe.target Nobody", "Probe.target: no object \"Nobody\""},
        ErrorCase{"set Car Probe.label Wall", "Probe.label: \"Wall\" has no Label"},
        ErrorCase{"set Car Probe.rewards[2].kill 1",
                  "ConsoleTest::Probe.rewards[2]: index out of range (2 element(s))"},
        ErrorCase{"set Car Probe.count[0] 1", "ConsoleTest::Probe.count is a int, not a list"},
        ErrorCase{"set Car Probe.count.x 1", "ConsoleTest::Probe.count is a int, not a record"},
        ErrorCase{"set Car Probe.reward.gold 1", "ConsoleTest::ProbeReward has no field \"gold\""},
        ErrorCase{"set Car Probe.rewards[x] 1",
                  "\"rewards[x]\" is not a field reach (NAME, NAME[i], NAME.NAME)"},
        ErrorCase{"set Car Probe.rewards 1",
                  "Probe.rewards: a list of ConsoleTest::ProbeReward is set one element at a time (NAME[i])"},
        ErrorCase{"set Car Probe.reward 1",
                  "Probe.reward: a ConsoleTest::ProbeReward record is set one field at a time (NAME.FIELD) or whole as a JSON object"},
        ErrorCase{"set static ProbeRules.speed 1", "ConsoleTest::ProbeRules has no class-wide member \"speed\""},
        ErrorCase{"set static ProbeRules.level high", "ProbeRules.level: expected a whole number, got \"high\""},
        ErrorCase{"place Car 1 2", "usage: place PATH X Y Z [YAW]"},
        ErrorCase{"place Car 1 2 up", "place Z: expected a number, got \"up\""},
        ErrorCase{"enable Car Rigid", "unknown type \"Rigid\""},
        ErrorCase{"disable Car Label", "\"Car\" has no Label"},
        ErrorCase{"event Nobody Play", "no object \"Nobody\""},
        ErrorCase{"contact trigger-enter Sign Zone", "\"Sign\" has no collider"},
        ErrorCase{"contact trigger-enter Car", "usage: contact trigger-enter|trigger-stay|trigger-exit BODY ZONE"},
        ErrorCase{"contact collision-enter Car Wall fast 3", "unexpected \"fast\" (speed V, point X Y Z)"},
        ErrorCase{"contact collision-enter Car Wall point 1 2", "unexpected \"point\" (speed V, point X Y Z)"},
        ErrorCase{"contact bump Car Wall",
                  "usage: contact collision-enter|collision-stay|collision-exit A B [speed V] [point X Y Z] | "
                  "contact trigger-enter|trigger-stay|trigger-exit BODY ZONE"},
        ErrorCase{"input axis Horizontal left", "input axis: expected a number, got \"left\""},
        ErrorCase{"input button Fire pressed", "expected down or up, got \"pressed\""},
        ErrorCase{"key Escape tapped", "expected down or up, got \"tapped\""},
        ErrorCase{"clock set tomorrow", "clock set: expected YYYY-MM-DDTHH:MM:SS, got \"tomorrow\""},
        ErrorCase{"clock add later", "clock add: expected a number, got \"later\""},
        ErrorCase{"clock add 1e308", "clock add: expected a move of at most 1000000000000 seconds either way, got 1e308"},
        ErrorCase{"set Car Probe.speed 1e39", "Probe.speed: 1e+39 is out of range for a float"},
        ErrorCase{"ads init maybe", "usage: ads init ok|fail"},
        ErrorCase{"print", "usage: print EXPR"},
        ErrorCase{"print colour Sign", "unknown expression \"colour\" (did you mean \"color\"?)"},
        ErrorCase{"print text", "usage: text PATH"},
        ErrorCase{"print text Sign now", "unexpected \"now\" after the expression"},
        ErrorCase{"print count Enemy", "unknown expression \"count\""},
        ErrorCase{"print journal ad",
                  "unknown journal \"ad\" (ads, analytics, notifications, links, device, scenes) (did you mean \"ads\"?)"},
        ErrorCase{"print text Car", "\"Car\" has no Label"},
        ErrorCase{"print anim Car Speed", "\"Car\" has no Animator"},
        ErrorCase{"print color Car", "\"Car\" has no Label or Image"},
        ErrorCase{"print static Nothing.here", "unknown type \"Nothing\""},
        ErrorCase{"expect text Sign", "usage: expect EXPR = VALUE | expect EXPR != VALUE | expect EXPR contains TEXT | "
                                      "expect EXPR lacks TEXT"},
        ErrorCase{"expect text Sign is Stop", "usage: expect EXPR = VALUE | expect EXPR != VALUE | "
                                              "expect EXPR contains TEXT | expect EXPR lacks TEXT"},
        ErrorCase{"expect text Sign = Full Stop",
                  "expected one word after = (quote a value with blanks), got 2"},
        ErrorCase{"expect position Nobody = \"0 0 0\"", "no object \"Nobody\""},
        // Names near a misspelt one are offered.
        ErrorCase{"stpe 3", "unknown command \"stpe\" (did you mean \"step\"?)"},
        ErrorCase{"shwo Car", "unknown command \"shwo\" (did you mean \"show\"?)"},
        ErrorCase{"show Cra", "no object \"Cra\" (did you mean \"Car\"?)"},
        ErrorCase{"show car", "no object \"car\" (did you mean \"Car\"?)"},
        ErrorCase{"print text Sing", "no object \"Sing\" (did you mean \"Sign\"?)"},
        ErrorCase{"call Car Probe.Ad 1", "ConsoleTest::Probe has no method \"Ad\" (did you mean \"Add\"?)"},
        ErrorCase{"set Car Probe.cont 1", "ConsoleTest::Probe has no field \"cont\" (did you mean \"count\"?)"},
        ErrorCase{"set Car Probe.reward.kil 1", "ConsoleTest::ProbeReward has no field \"kil\" (did you mean \"kill\"?)"},
        ErrorCase{"enable Car Prob", "unknown type \"Prob\" (did you mean \"Probe\"?)"},
        ErrorCase{"set static ProbeRules.levl 1",
                  "ConsoleTest::ProbeRules has no class-wide member \"levl\" (did you mean \"level\"?)"},
        ErrorCase{"print txt Sign", "unknown expression \"txt\" (did you mean \"text\"?)"},
        ErrorCase{"help lod", "no command or expression \"lod\" (did you mean \"load\" or \"log\"?)"},
        ErrorCase{"help stepping", "no command or expression \"stepping\""},
        // Control characters in what was typed are written out, never sent to the terminal.
        ErrorCase{"\x1b[A", "unknown command \"\\x1b[A\""},
        ErrorCase{"show \x1b[2J", "no object \"\\x1b[2J\""},
        // The additions to the language.
        ErrorCase{"print position Car w", "expected x, y or z, got \"w\""},
        ErrorCase{"print has Car Rigid", "unknown type \"Rigid\""},
        ErrorCase{"print has Nobody Probe", "no object \"Nobody\""},
        ErrorCase{"print result Car Probe.Add 1",
                  "ConsoleTest::Probe.Add may change the game; result reads only methods that do not (call runs it)"},
        ErrorCase{"print result Car Probe.Scaled", "ConsoleTest::Probe.Scaled takes 1 argument(s), 0 given"},
        ErrorCase{"print count journal add x", "unknown journal \"add\" (ads, analytics, notifications, links, device, "
                                                "scenes) (did you mean \"ads\"?)"},
        ErrorCase{"print count log", "usage: count log TEXT"},
        ErrorCase{"pointer 1 2 hover", "pointer: expected down, move or up, got \"hover\""},
        ErrorCase{"pointer left 2 down", "pointer X: expected a number, got \"left\""},
        ErrorCase{"labels maybe", "labels: expected on or off, got \"maybe\""},
        ErrorCase{"run until time", "usage: run until EXPR =|!=|contains|lacks VALUE [max SECONDS]"},
        ErrorCase{"run until time = 1 max soon", "run until max: expected a number, got \"soon\""},
        ErrorCase{"run until time = 0.5 max 0.1",
                  "run until: time still 0.11666667 after 0.1 s (realtime 0.11666667), expected 0.5"},
        ErrorCase{"set Car Probe.reward \"{\\\"kill\\\": true}\"",
                  "Probe.reward: ConsoleTest::ProbeReward.kill: expected a whole number, got a bool"},
        ErrorCase{"set Car Probe.reward \"{\\\"gold\\\": 1}\"",
                  "Probe.reward: ConsoleTest::ProbeReward: no field \"gold\""},
        ErrorCase{"set Car Probe.reward \"{kill\"", "Probe.reward: \"{kill\" is not a JSON object"},
        ErrorCase{"call Car Probe.Reward 3",
                  "ConsoleTest::Probe.Reward argument 1: a ConsoleTest::ProbeReward record is set one field at a "
                  "time (NAME.FIELD) or whole as a JSON object"}));

// Types may be given by short or full name. An enum takes its name or its number: 2 is Flee, as
// Idle is 0 and Chase 1. A reference is set by naming an object; for a Label field the object must
// carry a Label, and "none" empties the reference.
TEST_F(ConsoleTest, FieldsAreReachedIntoRecordsListsAndReferences) {
  Run("load probe.scene.json\n");
  EXPECT_EQ(Run("set Car Probe.count 4\n"
                "set Car ConsoleTest::Probe.speed 2.5\n"
                "set Car Probe.flag true\n"
                "set Car Probe.mode Chase\n"
                "print field Car Probe.mode\n"
                "set Car Probe.mode 2\n"
                "print field Car Probe.mode\n"
                "set Car Probe.offset \"0 1.5 -2\"\n"
                "set Car Probe.reward.kill 50\n"
                "set Car Probe.rewards[1].bonus 0.25\n"
                "set Car Probe.target Wall\n"
                "print field Car Probe.target\n"
                "set Car Probe.label Sign\n"
                "print field Car Probe.label\n"
                "set Car Probe.label none\n"
                "print field Car Probe.label\n"),
            "Chase\nFlee\nWall\nSign\nnone\n");
  // The fields are read straight from the component, so a mistake shared by set and print could
  // not hide here.
  auto* probe = engine().FindPath("Car")->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 4);
  EXPECT_FLOAT_EQ(probe->speed, 2.5f);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->offset, glm::vec3(0, 1.5f, -2));
  EXPECT_EQ(probe->reward.kill, 50);
  EXPECT_FLOAT_EQ(probe->rewards[1].bonus, 0.25f);
  EXPECT_EQ(probe->target.Get(), engine().FindPath("Wall"));
  EXPECT_EQ(probe->label.Get(), nullptr);

  // The same fields are now read through expect. Count was 4, and adding 3 gives 7.
  EXPECT_EQ(Run("expect field Car Probe.reward.kill = 50\n"
                "expect field Car Probe.rewards[1].bonus = 0.25\n"
                "expect field Car Probe.offset = \"0 1.5 -2\"\n"
                "call Car Probe.Add 3\n"
                "expect field Car Probe.count = 7\n"),
            "");
  // Four of the five lines are checks; the call counts as neither passed nor failed.
  EXPECT_EQ(interpreter.tally().passed, 4);
}

// The printed lines come from the last command alone: scores starts as 10 and 20, and its second
// element was set to 25. The call to Twice prints nothing although it returns a value. These
// statics belong to the process and not to the session, so the fixture's constructor resets them
// to keep one test's writes out of the next.
TEST_F(ConsoleTest, ClassWideMembersAndMethodsAreReachedByClass) {
  EXPECT_EQ(Run("set static ConsoleTest::ProbeRules.level 3\n"
                "set static ProbeRules.scores[1] 25\n"
                "call static ProbeRules.Finish\n"
                "call static ProbeRules.Twice 4\n"
                "expect static ProbeRules.level = 3\n"
                "expect static ProbeRules.over = true\n"
                "expect static ProbeRules.scores[1] = 25\n"
                "print static ProbeRules.scores\n"),
            "10\n25\n");
  EXPECT_EQ(ProbeRules::level, 3);
  EXPECT_TRUE(ProbeRules::over);
  EXPECT_EQ(interpreter.tally().failed, 0);
}

// The notices arrive while the command runs, with no step in between. For a trigger the zone hears
// first and then the body; for a collision the first object named hears first. Wall stands at 0 0
// 4, so "speed 5" becomes the velocity 0 0 5 for Car and 0 0 -5 for Wall. Giving a point moves the
// contact but leaves the velocity and the normal on the line between the objects. An exit has no
// speed and no contact point.
TEST_F(ConsoleTest, ContactsReachBothSidesAsThePhysicsWorldWouldDeliverThem) {
  Run("load probe.scene.json\n");
  EXPECT_EQ(Run("contact trigger-enter Car Zone\n"
                "contact trigger-stay Car Zone\n"
                "contact trigger-exit Car Zone\n"
                "contact collision-enter Car Wall speed 5\n"
                "contact collision-enter Car Wall speed 2 point 0 1 3\n"
                "contact collision-exit Car Wall\n"
                "print log\n"),
            "Zone trigger-enter Car\nCar trigger-enter Zone\n"
            "Zone trigger-stay Car\nCar trigger-stay Zone\n"
            "Zone trigger-exit Car\nCar trigger-exit Zone\n"
            // B's velocity minus A's points from A toward B; B sees it reversed; the point is B's place.
            "Car collision-enter Wall v=0 0 5 at=0 0 4 n=0 0 -1\n"
            "Wall collision-enter Car v=0 0 -5 at=0 0 4 n=0 0 1\n"
            "Car collision-enter Wall v=0 0 2 at=0 1 3 n=0 0 -1\n"
            "Wall collision-enter Car v=0 0 -2 at=0 1 3 n=0 0 1\n"
            "Car collision-exit Wall v=0 0 0\n"
            "Wall collision-exit Car v=0 0 0\n");
}

// Car is put on the spot where Wall stands, so the line between them has no length and gives no
// direction. Turned by 90 degrees, Car faces along +X: speed 3 gives it the velocity 3 0 0 and the
// normal -1 0 0, and Wall gets both reversed.
TEST_F(ConsoleTest, ACollisionBetweenObjectsInOnePlaceRunsAlongTheFirstOnesForward) {
  Run("load probe.scene.json\n"
      "place Car 0 0 4 90\n");
  EXPECT_EQ(Run("contact collision-enter Car Wall speed 3\n"
                "expect field Car Probe.lastVelocity = \"3 0 0\"\n"
                "expect field Car Probe.lastNormal = \"-1 0 0\"\n"
                "expect field Wall Probe.lastVelocity = \"-3 0 0\"\n"
                "expect field Wall Probe.lastNormal = \"1 0 0\"\n"),
            "");
  EXPECT_EQ(interpreter.tally().passed, 4);
}

TEST_F(ConsoleTest, InputIsHeldFromTheNextFrameOn) {
  // The input lines come before the step, because the frame that follows is the one that picks
  // them up.
  Run("input axis Horizontal -1\n"
      "input button Fire down\n"
      "key Escape down\n"
      "step\n");
  EXPECT_FLOAT_EQ(engine().input().GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_TRUE(engine().input().GetButtonDown("Fire"));
  EXPECT_TRUE(engine().input().GetKeyDown("Escape"));
  Run("key Escape up\ninput button Fire up\nstep\n");
  EXPECT_TRUE(engine().input().GetKeyUp("Escape"));
  EXPECT_FALSE(engine().input().GetButton("Fire"));
  // The second Run did not mention the axis, so it still reads -1: a value stays until another
  // line changes it.
  EXPECT_FLOAT_EQ(engine().input().GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_EQ(interpreter.tally().failed, 0);
}

// A new session starts at a fixed time, which makes the expected texts the same on any day. Adding
// 90 s to 23:59:00 crosses both midnight and the end of the month and gives 00:00:30.
TEST_F(ConsoleTest, TheWallClockIsSetMovedAndOutlivesARestart) {
  EXPECT_EQ(engine().clock().NowLocal().ToString(), "2026-01-01T12:00:00");
  Run("clock set 2026-03-31T23:59:00\n"
      "clock add 90\n");
  EXPECT_EQ(engine().clock().NowLocal().ToString(), "2026-04-01T00:00:30");
  // Running 30 s of game time moves the wall clock by as much, from 00:00:30 to 00:01:00, and the
  // restart does not set it back.
  Run("run 30\nrestart\n");
  EXPECT_EQ(engine().clock().NowLocal().ToString(), "2026-04-01T00:01:00");
  EXPECT_EQ(interpreter.tally().failed, 0);
}

TEST_F(ConsoleTest, TheSeedHoldsForThisRunAndTheNext) {
  // A separate generator with the same seed supplies the expected first draw, so no value has to
  // be written into the test. Both run the same code from the same state, which is why the floats
  // are compared exactly.
  platform::Random expected(7);
  float first = expected.Value();
  Run("seed 7\n");
  EXPECT_EQ(engine().random().Value(), first);
  // One number has already been drawn in this run. Getting the first value again shows that
  // restart seeds the generator anew instead of going on with the second draw.
  Run("restart\n");
  EXPECT_EQ(engine().random().Value(), first);
}

TEST_F(ConsoleTest, ASceneThatDoesNotLoadLeavesTheRunningOne) {
  // The log and the journal are emptied after the good load, so whatever they hold later comes
  // from the failed one.
  Run("load probe.scene.json\nlog clear\njournal clear\n");
  EXPECT_THAT(Run("load broken.scene.json\n"), HasSubstr("t.scenario:1: error: scene \"broken.scene.json\" did not load: "));
  // The scene name and its objects are still those of the first load, so the failure was found
  // before the running scene was given up.
  EXPECT_EQ(Run("print scene\nprint exists Car\n"), "Probes\ntrue\n");
  // The journal records the attempt with its full path even though the scene did not load.
  EXPECT_EQ(Run("print journal scenes\n"), "load " + (kTestDir / "broken.scene.json").string() + "\n");
  EXPECT_THAT(Run("print log\n"), HasSubstr("error: broken.scene.json: "));
  EXPECT_EQ(interpreter.tally().failed, 1);
}

TEST_F(ConsoleTest, RestartEndsTheRunButKeepsStoredPreferences) {
  Run("load probe.scene.json\n"
      "call Car Probe.Greet x\n"
      "prefs set int Kept 1\n"
      "step 10\n"
      "restart\n");
  // Four prints give three lines: the emptied log prints nothing at all, not even a blank line.
  // The object, the log and the time are gone, while the stored preference remains.
  EXPECT_EQ(Run("print exists Car\nprint log\nprint time\nprint pref Kept\n"), "false\n0\n1\n");
  // The game writes through the run's store too.
  engine().prefs().SetString("Written", "by game");
  // This key was written through the engine and not by a prefs line, so restart has to carry over
  // the run's store itself.
  Run("restart\n");
  EXPECT_EQ(Run("print pref Written\n"), "by game\n");
  // The clearing must outlast the restart as well; an older copy of the store would bring Kept
  // back.
  Run("prefs clear\nrestart\n");
  EXPECT_EQ(Run("print pref Kept\n"), "absent\n");
}

TEST_F(ConsoleTest, TheConsoleAnswersEveryCommand) {
  std::ostringstream console;
  // The last argument makes this interpreter answer "ok" to a command that has nothing to print.
  // It shares the fixture's session but writes to its own stream.
  Interpreter answering(session, console, true);
  answering.RunText("step\nprint time\n# nothing\nexpect time = 1\nexpect time > 1\n", "console", kTestDir);
  EXPECT_EQ(console.str(),
            "ok\n0.016666668\n"
            "console:4: expected 1, got 0.016666668\n"
            "console:5: error: usage: expect EXPR = VALUE | expect EXPR != VALUE | expect EXPR contains TEXT | "
            "expect EXPR lacks TEXT\n");
}

}  // namespace
}  // namespace prowler::console::test

namespace prowler::console::test {
namespace {

// The full list is indented by two blanks under its headings, while help for one word prints the
// bare usage lines, one for each form of the command.
TEST_F(ConsoleTest, HelpListsEveryCommandAndExpressionAndExplainsOne) {
  std::string all = Run("help\n");
  EXPECT_THAT(all, ::testing::StartsWith("commands (help COMMAND for one):\n  ads "));
  // A sample of the list is checked instead of the whole text, so adding a command does not break
  // this test.
  for (const char* usage : {"  step [N]\n", "  help [COMMAND]\n", "  quit\n", "  run until EXPR =|!=|contains|lacks VALUE",
                            "expressions (print EXPR, expect EXPR = VALUE):\n", "  position PATH [x|y|z]\n",
                            "  count journal NAME TEXT\n"})
    EXPECT_THAT(all, HasSubstr(usage));
  EXPECT_EQ(Run("help prefs\n"), "prefs clear\nprefs del KEY\nprefs set int|float|string KEY VALUE\n");
  // A word that is both a command and an expression shows both.
  EXPECT_EQ(Run("help log\n"), "log clear\nlog\n");
  EXPECT_EQ(Run("help count\n"), "count tag TAG\ncount journal NAME TEXT\ncount log TEXT\n");
  EXPECT_EQ(interpreter.tally().failed, 0);
}

// One of the two steps has run, so the time is 1/60 s. Had the rest been read, the time would be
// 2/60 s and the last check would have failed.
TEST_F(ConsoleTest, QuitLeavesTheRestOfTheInputUnread) {
  EXPECT_EQ(Run("step\nquit\nstep\nexpect time = 5\n"), "bye\n");
  EXPECT_TRUE(interpreter.quitting());
  EXPECT_EQ(interpreter.tally().failed, 0);
  EXPECT_NEAR(engine().time().time, 1.0 / 60.0, 1e-9);
}

TEST_F(ConsoleTest, ListingCommandsPrintOneItemPerLine) {
  Run("load probe.scene.json\n");
  // With no path given, children lists the objects at the top of the scene.
  EXPECT_EQ(Run("children\n"), "Car\nWall\nZone\nSign\n");
  EXPECT_EQ(Run("components Zone\n"), "BoxCollider\nConsoleTest::Probe\n");
  EXPECT_EQ(Run("tree Sign\n"), "Sign [Label]\n");
  // The typed text narrows the list: "ProbeRe" fits ProbeReward but not ProbeRules.
  EXPECT_EQ(Run("types ProbeRe\n"), "ConsoleTest::ProbeReward (record)\n");
  // Methods are shown as signatures, with the result type left out when there is none: Add(int),
  // but Total(): int.
  std::string fields = Run("fields Probe\n");
  for (const char* line : {"field count: int\n", "field target: object\n", "method Add(int)\n",
                           "method Total(): int\n", "method Reward(ConsoleTest::ProbeReward)\n",
                           "method Scaled(float): float\n"})
    EXPECT_THAT(fields, HasSubstr(line));
  // Both statics are matched as one text, which also pins their order, level before over, and that
  // nothing stands between them.
  EXPECT_THAT(Run("fields ProbeRules\n"), HasSubstr("static level: int\nstatic over: bool\n"));
  EXPECT_THAT(Run("fields ProbeRules\n"), HasSubstr("static method Twice(int): int\n"));
  EXPECT_EQ(interpreter.tally().failed, 0);
}

// A value of one line follows the equals sign, even when it comes from a list, as the log with its
// single entry does. Several lines go below the label, indented by two blanks. After "labels off"
// the same expression prints its bare value again.
TEST_F(ConsoleTest, LabelledPrintsNameTheirExpression) {
  Run("load probe.scene.json\ncall Car Probe.Greet you\n");
  EXPECT_EQ(Run("labels on\n"
                "print text Sign\n"
                "print position Car x\n"
                "print log\n"
                "print children\n"
                "prefs set string Who \"Officer Rook\"\n"
                "print pref Who\n"
                "labels off\n"
                "print text Sign\n"),
            "text Sign = Stop\n"
            "position Car x = 0\n"
            "log = Car greets you\n"
            "children =\n  Car\n  Wall\n  Zone\n  Sign\n"
            "pref Who = Officer Rook\n"
            "Stop\n");
}

// Total and Scaled are const, so result may call them. With count at 4, Scaled 0.5 gives 2 and
// Scaled 2 gives 8; the third line therefore passes in silence and just the last one reports.
TEST_F(ConsoleTest, ResultCallsAMethodThatOnlyReadsForItsValue) {
  Run("load probe.scene.json\nset Car Probe.count 4\n");
  EXPECT_EQ(Run("print result Car Probe.Total\n"
                "print result Car ConsoleTest::Probe.Scaled 0.5\n"
                "expect result Car Probe.Scaled 2 = 8\n"
                "expect result Car Probe.Total != 4\n"),
            "4\n2\nt.scenario:4: expected != 4, got 4\n");
  EXPECT_EQ(Run("print result Car GameObject.SetActive false\n"),
            "t.scenario:1: error: GameObject.SetActive may change the game; result reads only methods that do not "
            "(call runs it)\n");
  // The refusal has to come before the call: Car is still active, so SetActive did not run.
  EXPECT_TRUE(engine().FindPath("Car")->activeSelf());
}

TEST_F(ConsoleTest, HasTurnsFalseOnceTheComponentIsRemoved) {
  Run("load probe.scene.json\n");
  // Remove takes effect at the end of the frame, so a step is needed before the component is gone.
  // The last two checks show that the probe alone was taken off and the collider stayed.
  EXPECT_EQ(Run("expect has Car Probe = true\n"
                "call Car Probe.Remove\n"
                "step\n"
                "expect has Car Probe = false\n"
                "expect has Car BoxCollider = true\n"
                "expect components Car = BoxCollider\n"),
            "");
  EXPECT_EQ(interpreter.tally().failed, 0);
}

TEST_F(ConsoleTest, CountsLinesOfTheLogAndJournalsThatHoldAText) {
  Run("load probe.scene.json\n");
  // The count is of lines that hold the text. Of the three greetings, two begin with "Wall greets"
  // and one ends in "greets me"; a text with blanks has to be quoted to stay one word. The scene
  // was loaded once in the Run before and once here, so the journal count is 2 until the journal
  // is cleared.
  EXPECT_EQ(Run("call Car Probe.Greet you\n"
                "call Wall Probe.Greet you\n"
                "call Wall Probe.Greet me\n"
                "expect count log greets = 3\n"
                "expect count log \"Wall greets\" = 2\n"
                "expect count log \"greets me\" = 1\n"
                "expect count log nobody = 0\n"
                "load probe.scene.json\n"
                "expect count journal scenes probe.scene.json = 2\n"
                "journal clear\n"
                "expect count journal scenes load = 0\n"),
            "");
  EXPECT_EQ(interpreter.tally().failed, 0);
}

TEST_F(ConsoleTest, ThePointerReachesTheInputAsTheWindowsMouseDoes) {
  // The pointer lines take effect at the next step, like the other input, so each stage of press,
  // drag, release and hover is followed by one.
  Run("pointer 10 20 down\nstep\n");
  const platform::Input& input = engine().input();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 20));
  // Moving while pressed keeps the pointer held, but the press itself counts as new for one frame
  // only.
  Run("pointer 30.5 40 move\nstep\n");
  EXPECT_TRUE(input.GetPointer());
  EXPECT_FALSE(input.GetPointerDown());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30.5f, 40));
  Run("pointer 31 41 up\nstep\n");
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(31, 41));
  // After the release, a move changes the position without holding the pointer again.
  Run("pointer 50 60 move\nstep\n");
  EXPECT_FALSE(input.GetPointer());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(50, 60));
  // A new run starts with the pointer released.
  Run("pointer 1 1 down\nrestart\npointer 2 2 move\nstep\n");
  // The press was given just before the restart, with no step between them, so input still waiting
  // must be dropped too; otherwise the move would count as a drag. The input is asked for again
  // through engine(), since the run it was first taken from has ended.
  EXPECT_FALSE(engine().input().GetPointer());
}

TEST_F(ConsoleTest, RecordsAreWrittenAsJsonObjectsOfTheirFields) {
  Run("load probe.scene.json\n");
  // The object has to reach the command as one word, so it is quoted and its inner quotes are
  // escaped. A list field is written as a JSON array, and steps[1] is then its second number, 2.
  // An object may name just some of the fields, as for rewards[1]. A record argument is written
  // the same way: its kill of 5 is added to a count of 0.
  EXPECT_EQ(Run("set Car Probe.reward \"{ \\\"kill\\\": 7, \\\"bonus\\\": 1.5, \\\"steps\\\": [1, 2] }\"\n"
                "expect field Car Probe.reward.kill = 7\n"
                "expect field Car Probe.reward.bonus = 1.5\n"
                "expect field Car Probe.reward.steps[1] = 2\n"
                "set Car Probe.rewards[1] \"{\\\"kill\\\": 3}\"\n"
                "expect field Car Probe.rewards[1].kill = 3\n"
                "call Car Probe.Reward \"{\\\"kill\\\": 5}\"\n"
                "expect field Car Probe.count = 5\n"),
            "");
  EXPECT_EQ(interpreter.tally().failed, 0);
}

TEST_F(ConsoleTest, CompletionOffersCommandsSubWordsPathsTypesAndMembers) {
  Run("load fixture.scene.json\n");
  // The text to the left of the word decides what may stand there: a command, a sub-word, a path,
  // a type or a member. The command table is the interpreter's own, so a command is completed
  // under the name it runs by.
  auto complete = [&](std::string_view before, std::string_view word) {
    return Completions(session, interpreter.commands(), before, word);
  };
  using ::testing::Contains;
  using ::testing::ElementsAre;
  EXPECT_THAT(complete("", "st"), ElementsAre("step"));
  // Where a list is compared whole, its order is fixed as well; Contains is used where other
  // candidates may share the prefix.
  EXPECT_THAT(complete("", "lo"), ElementsAre("load", "log"));
  EXPECT_THAT(complete("prefs ", "s"), ElementsAre("set"));
  EXPECT_THAT(complete("call ", "s"), ElementsAre("scale", "scene", "shown", "static"));  // a path may follow too
  EXPECT_THAT(complete("show ", "Can"), Contains("Canvas/"));  // and the type Canvas
  // A path is completed one level at a time: "Canvas/" offers the children of Canvas, each with
  // its full path, and a parent that does not exist offers nothing.
  EXPECT_THAT(complete("show ", "Canvas/"), ElementsAre("Canvas/Bar", "Canvas/Go", "Canvas/Locked", "Canvas/Title"));
  EXPECT_THAT(complete("show ", "Hero/G"), ElementsAre("Hero/Gun"));
  EXPECT_THAT(complete("show ", "Nobody/"), ElementsAre());
  // ProbeMode begins with the same letters but is an enum, and it is not among the types offered.
  EXPECT_THAT(complete("fields ", "ConsoleTest::Pro"),
              ElementsAre("ConsoleTest::Probe", "ConsoleTest::ProbeReward", "ConsoleTest::ProbeRules"));
  // The type stays as it was typed, in its short form, and the member after the dot is completed.
  EXPECT_THAT(complete("set Hero ", "Probe.co"), ElementsAre("Probe.count"));
  EXPECT_THAT(complete("call static ", "ProbeRules.T"), ElementsAre("ProbeRules.Twice"));
  EXPECT_THAT(complete("print ", "pos"), Contains("position"));
  // A word in an unclosed quote is not completed.
  EXPECT_THAT(complete("print \"", "pos"), ElementsAre());
}

}  // namespace
}  // namespace prowler::console::test
