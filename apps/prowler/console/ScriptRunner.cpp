#include "console/ScriptRunner.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <iterator>

#include "console/Interpreter.h"

namespace prowler::console {

namespace {

constexpr std::string_view kPrompt = "prowler> ";
constexpr const char* kConsoleName = "console";

int ExitCode(const Tally& tally) { return tally.failed > 0 ? 1 : 0; }

}  // namespace

std::string Summary(const Tally& tally) { return fmt::format("{} passed, {} failed", tally.passed, tally.failed); }

Tally RunScriptText(std::string_view text, const std::string& file, const std::filesystem::path& folder,
                    const SessionOptions& options, std::ostream& out) {
  Session session(options);
  // The run's debug log holds them too; a script's log is not echoed, so they are shown here.
  for (const std::string& problem : session.prefsProblems()) out << "warning: " << problem << '\n';
  Interpreter interpreter(session, out);
  interpreter.RunText(text, file, folder);
  return interpreter.tally();
}

int RunScripts(const std::vector<std::filesystem::path>& files, const SessionOptions& options, std::ostream& out) {
  Tally total;
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::is_regular_file(file, error) || !in) {
      out << fmt::format("{}: error: cannot read the file\n", file.string());
      ++total.failed;
      continue;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    total += RunScriptText(text, file.string(), folder, options, out);
  }
  out << Summary(total) << '\n';
  return ExitCode(total);
}

int RunConsole(std::istream& in, std::ostream& out, const SessionOptions& options, bool prompt) {
  Session session(options);
  Interpreter interpreter(session, out, true);
  Place place{kConsoleName, 0, std::filesystem::current_path()};
  std::string line;
  while (true) {
    if (prompt) out << kPrompt << std::flush;
    if (!std::getline(in, line)) break;
    ++place.line;
    interpreter.RunLine(line, place);
    out << std::flush;
  }
  if (prompt) out << '\n';
  out << Summary(interpreter.tally()) << '\n';
  return ExitCode(interpreter.tally());
}

}  // namespace prowler::console
