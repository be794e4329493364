#include "console/ScriptRunner.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <functional>
#include <iterator>
#include <optional>

#include "console/Completion.h"
#include "console/Interpreter.h"
#include "console/LineEditor.h"

namespace prowler::console {

namespace {

constexpr std::string_view kPrompt = "prowler> ";
constexpr const char* kConsoleName = "console";
// `-` for a file plays the script on standard input; its lines are named `stdin:N`.
constexpr const char* kStandardInput = "-";
constexpr const char* kStandardInputName = "stdin";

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
  Tally tally = interpreter.tally();
  // Changes still unsaved at the end (their failure was reported) are lost with the run: say so.
  if (std::string fault = session.CommitPrefs(); !fault.empty()) {
    out << fmt::format("{}: error: at the end of the script: {}\n", file, fault);
    ++tally.failed;
  }
  return tally;
}

int RunScripts(const std::vector<std::filesystem::path>& files, const SessionOptions& options, std::ostream& out) {
  Tally total;
  for (const std::filesystem::path& file : files) {
    if (file == kStandardInput) {
      std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
      total += RunScriptText(text, kStandardInputName, std::filesystem::current_path(), options, out);
      continue;
    }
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

namespace {

// The console's loop over lines from `read` (nothing at the end of input) up to the end or `quit`;
// at the end of input after a prompt, a line end first so the summary starts a line of its own.
int ConsoleLoop(const std::function<std::optional<std::string>()>& read, bool prompted, std::ostream& out,
                Interpreter& interpreter) {
  Place place{kConsoleName, 0, std::filesystem::current_path()};
  while (!interpreter.quitting()) {
    std::optional<std::string> line = read();
    if (!line) {
      if (prompted) out << '\n';
      break;
    }
    ++place.line;
    interpreter.RunLine(*line, place);
    out << std::flush;
  }
  out << Summary(interpreter.tally()) << '\n';
  return ExitCode(interpreter.tally());
}

}  // namespace

int RunConsole(std::istream& in, std::ostream& out, const SessionOptions& options, bool prompt) {
  Session session(options);
  Interpreter interpreter(session, out, true);
  auto read = [&]() -> std::optional<std::string> {
    if (prompt) out << kPrompt << std::flush;
    std::string line;
    if (std::getline(in, line)) return line;
    return std::nullopt;
  };
  return ConsoleLoop(read, prompt, out, interpreter);
}

int RunTerminalConsole(std::ostream& out, const SessionOptions& options) {
  Session session(options);
  Interpreter interpreter(session, out, true);
  LineEditor editor([&](std::string_view before, std::string_view word) {
    return Completions(session, interpreter.commands(), before, word);
  });
  auto read = [&] { return editor.Read(std::string(kPrompt)); };
  return ConsoleLoop(read, true, out, interpreter);
}

}  // namespace prowler::console
