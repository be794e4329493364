#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "console/CommandTable.h"
#include "console/Session.h"

namespace prowler::console {

// "N passed, M failed".
[[nodiscard]] std::string Summary(const Tally& tally);

// Plays a script's text in a fresh session. `file` names it in messages; `folder` is where its
// relative scene files are.
Tally RunScriptText(std::string_view text, const std::string& file, const std::filesystem::path& folder,
                    const SessionOptions& options, std::ostream& out);

// `prowler script`: plays each file in a fresh session (`-` is standard input, named `stdin` in
// messages, its scene files relative to the working directory), then prints the summary line. Returns the
// exit code: 1 when any check failed or any command could not run (a file that cannot be read
// counts as one failure), else 0.
int RunScripts(const std::vector<std::filesystem::path>& files, const SessionOptions& options, std::ostream& out);

// `prowler console`: reads commands from `in` until its end or `quit`, answering each; with `prompt` a
// prompt precedes every command. Prints the summary line at the end; returns the exit code as
// RunScripts does.
int RunConsole(std::istream& in, std::ostream& out, const SessionOptions& options, bool prompt);
// The same at a terminal: the prompt, line editing, history and completion (LineEditor).
int RunTerminalConsole(std::ostream& out, const SessionOptions& options);

}  // namespace prowler::console
