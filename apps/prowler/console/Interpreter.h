#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "console/CommandTable.h"
#include "console/Session.h"

namespace prowler::console {

// Runs lines of the scenario language against a session: it splits each line into words, looks
// the command up in the command table and runs it. Output, failed checks and errors go to `out`;
// a command that cannot run prints `FILE:LINE: error: message` and counts as failed.
class Interpreter {
 public:
  // With `acknowledge` (the interactive console) a command that printed nothing answers `ok`.
  Interpreter(Session& session, std::ostream& out, bool acknowledge = false);

  void RunLine(std::string_view line, const Place& place);
  // Every line of a script's text; `file` names it in messages and `folder` (absolute) is where
  // its relative scene files are.
  void RunText(std::string_view text, const std::string& file, const std::filesystem::path& folder);

  [[nodiscard]] const Tally& tally() const noexcept { return tally_; }
  // True once `quit` has run: the input's remaining lines are not read.
  [[nodiscard]] bool quitting() const noexcept { return quit_; }
  [[nodiscard]] const CommandTable& commands() const noexcept { return commands_; }

 private:
  void Execute(std::span<const std::string> words, const Place& place);
  void Error(const Place& place, std::string_view message);

  Session& session_;
  std::ostream& out_;
  bool acknowledge_;
  CommandTable commands_;
  Tally tally_;
  bool quit_ = false;
};

}  // namespace prowler::console
