#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/DataCheck.h"
#include "console/ScriptRunner.h"
#include "console/Session.h"

namespace {

namespace fs = std::filesystem;

// The data folder when --data is not given: `data` in the working directory when there is one,
// else the data folder of the source tree this executable was built from.
fs::path DefaultDataDir() {
  std::error_code error;
  if (fs::is_directory("data", error)) return fs::absolute("data");
  return PROWLER_SOURCE_DATA_DIR;
}

struct CommonOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> prefsFile;

  [[nodiscard]] prowler::console::SessionOptions Session(bool echoLog) const {
    prowler::console::SessionOptions options;
    options.dataDir = dataDir ? fs::path(*dataDir) : DefaultDataDir();
    if (prefsFile) options.prefsFile = fs::path(*prefsFile);
    options.echoLog = echoLog;
    return options;
  }
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prowler: scenario runner, console and scene checker"};
  app.require_subcommand(1);

  CommonOptions common;
  std::vector<std::string> scripts;
  std::vector<std::string> checkFiles;

  auto* script = app.add_subcommand("script", "Play scenario files, each in a fresh run");
  script->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  script->add_option("--prefs", common.prefsFile, "SQLite preference file (default: in memory)");
  script->add_option("FILE", scripts, "Scenario files")->required();

  auto* console = app.add_subcommand("console", "Read scenario commands from standard input");
  console->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  console->add_option("--prefs", common.prefsFile, "SQLite preference file (default: in memory)");

  auto* check = app.add_subcommand("check", "Load scenes and templates and print every fault");
  check->add_option("--data", common.dataDir, "Data folder (build.json, scenes/, prefabs/)");
  check->add_option("FILE", checkFiles, "Scene and template files (default: everything in the data folder)");

  CLI11_PARSE(app, argc, argv);

  if (script->parsed()) {
    std::vector<fs::path> files(scripts.begin(), scripts.end());
    return prowler::console::RunScripts(files, common.Session(false), std::cout);
  }
  if (console->parsed())
    return prowler::console::RunConsole(std::cin, std::cout, common.Session(true), isatty(STDIN_FILENO) != 0);
  std::vector<fs::path> files(checkFiles.begin(), checkFiles.end());
  return prowler::console::RunCheck(common.Session(false).dataDir, files, std::cout);
}
