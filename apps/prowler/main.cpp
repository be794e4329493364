/*
 * Entry point of the command line tool. It describes four subcommands to CLI11, which stores the
 * parsed values straight into main's local variables. One subcommand is required, and after
 * parsing its branch hands those values to the matching runner, whose result becomes the exit
 * status. A command line that cannot be understood ends with kUsageError before any runner starts.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/DataCheck.h"
#include "console/ScriptRunner.h"
#include "console/Session.h"
#include "window/Play.h"

namespace {

namespace fs = std::filesystem;

// The exit status of a command line the tool does not understand.
constexpr int kUsageError = 2;

// The data folder when --data is not given: `data` in the working directory when there is one,
// else the data folder of the source tree this executable was built from.
fs::path DefaultDataDir() {
  std::error_code error;
  // With the error_code overload a failed lookup counts as "no such folder" and does not throw.
  // The path is made absolute so that it names the same folder even if the working directory
  // changes.
  if (fs::is_directory("data", error)) return fs::absolute("data");
  return PROWLER_SOURCE_DATA_DIR;
}

// Options that several subcommands share. Each subcommand binds the same fields, which cannot
// clash because one subcommand is parsed per run.
struct CommonOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> prefsFile;

  [[nodiscard]] prowler::console::SessionOptions Session(bool echoLog) const {
    prowler::console::SessionOptions options;
    options.dataDir = dataDir ? fs::path(*dataDir) : DefaultDataDir();
    // Without --prefs the field stays unset, which a Session takes as preferences kept in memory.
    if (prefsFile) options.prefsFile = fs::path(*prefsFile);
    options.echoLog = echoLog;
    return options;
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prowler: the game window, scenario runner, console and scene checker"};
  // Exactly one subcommand must be given; the fall-through to `check` at the end of main relies on
  // it.
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("prowler ") + PROWLER_VERSION);

  // CLI11 keeps references to these variables and fills them during parse, so they must live at
  // least that long. The same holds for the play options below.
  CommonOptions common;
  std::vector<std::string> scripts;
  std::vector<std::string> checkFiles;
  bool strict = false;

  auto* script = app.add_subcommand("script", "Play scenario files, each in a fresh run");
  script->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  script->add_option("--prefs", common.prefsFile, "SQLite preference file (default: in memory)");
  script->add_option("FILE", scripts, "Scenario files; - reads one from standard input")->required();

  auto* console = app.add_subcommand("console", "Read scenario commands from standard input");
  console->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  console->add_option("--prefs", common.prefsFile, "SQLite preference file (default: in memory)");

  auto* check = app.add_subcommand("check", "Load scenes and templates and print every fault and warning");
  check->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  check->add_flag("--strict", strict, "Fail on warnings too (unset references a component needs)");
  check->add_option("FILE", checkFiles, "Scene and template files (default: everything in the data folder)");

  prowler::window::PlayOptions playOptions;
  std::optional<std::string> playScene;
  std::string windowSize;
  auto* play = app.add_subcommand("play", "Play the game in a window");
  play->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  play->add_option("--prefs", common.prefsFile,
                   "SQLite preference file (default: $XDG_DATA_HOME/prowler/prefs.sqlite3)");
  play->add_option("--controls", playOptions.controlsFile, "Controls file over the default bindings (default: $XDG_CONFIG_HOME/prowler/controls.cfg)");
  // Zero or a negative count is refused during parsing, so it ends as a usage error.
  play->add_option("--frames", playOptions.frames, "Play this many frames of 1/60 s, then end")
      ->check(CLI::PositiveNumber);
  play->add_option("--screenshot", playOptions.screenshot, "Write the last frame as a PNG (with --frames)");
  play->add_option("--events", playOptions.events, "Scripted input: FRAME key|mouse|focus|... lines");
  play->add_option("--journal", playOptions.journal,
                   "Write the outside requests as JSON lines (default: journal.jsonl beside the preferences)");
  play->add_option("--size", windowSize, "Window size, WIDTHxHEIGHT (default 1280x720)");
  play->add_option("--font", playOptions.font, "TrueType font for labels");
  play->add_flag("--inspector", playOptions.inspector, "Open the inspector at start (F1 toggles it)");
  play->add_option("SCENE", playScene, "Scene name or .json file (default: the first scene of the build order)");

  // CLI11 reports a word that is no command only as a missing command: name it here.
  auto named = [&](CLI::App* sub) { return sub->get_name() == argv[1]; };
  // This must run before parse, which would raise the vaguer error. A first word that starts with
  // a dash is an option and is left to CLI11; `prowler plya` stops here with status 2. The argc
  // test comes first because both the dash test and the filter read argv[1].
  if (argc > 1 && argv[1][0] != '-' && app.get_subcommands(named).empty()) {
    std::cerr << "prowler: unknown command \"" << argv[1] << "\" (play, script, console or check)\n"
              << "Run with --help for more information.\n";
    return kUsageError;
  }
  // Help and version requests arrive as exceptions derived from ParseError, so their handlers have
  // to stand before the general one. For them app.exit prints the text and gives status 0; in the
  // general handler they would become usage errors.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // CLI11's message names the word it did not understand.
    std::cerr << "prowler: " << e.what() << "\nRun with --help for more information.\n";
    return kUsageError;
  }

  if (play->parsed()) {
    // Without --size the default already in playOptions stays.
    if (!windowSize.empty()) {
      int width = 0;
      int height = 0;
      char by = 0;
      // "1280x720" fills width 1280, by 'x' and height 720, which makes three conversions. "1280"
      // yields one and "1280*720" has the wrong separator, so both are refused, as are sizes of
      // zero or less.
      if (std::sscanf(windowSize.c_str(), "%d%c%d", &width, &by, &height) != 3 || by != 'x' || width <= 0 ||
          height <= 0) {
        std::cerr << "prowler play: --size " << windowSize << " is not WIDTHxHEIGHT\n";
        return kUsageError;
      }
      playOptions.size = {width, height};
    }
    // The session options serve only to resolve the data folder and the preference path. An unset
    // preference path is passed on unset, so the choice of a default is left to RunPlay.
    const auto session = common.Session(false);
    playOptions.dataDir = session.dataDir;
    playOptions.prefsFile = session.prefsFile;
    playOptions.scene = playScene;
    return prowler::window::RunPlay(playOptions, std::cerr);
  }

  if (script->parsed()) {
    std::vector<fs::path> files(scripts.begin(), scripts.end());
    return prowler::console::RunScripts(files, common.Session(false), std::cout);
  }
  if (console->parsed()) {
    // Typed input and piped input have separate loops: a terminal gets the interactive one, and
    // anything else is read from std::cin. Both ask for debug log lines to be copied to standard
    // error, unlike `script`.
    if (isatty(STDIN_FILENO) != 0) return prowler::console::RunTerminalConsole(std::cout, common.Session(true));
    return prowler::console::RunConsole(std::cin, std::cout, common.Session(true), false);
  }
  // Only `check` is left here, since parsing has made sure of a subcommand and the other three
  // have returned. The list is empty when no file was named.
  std::vector<fs::path> files(checkFiles.begin(), checkFiles.end());
  return prowler::console::RunCheck(common.Session(false).dataDir, files, std::cout, strict);
}
