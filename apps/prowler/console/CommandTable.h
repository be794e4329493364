#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Session.h"

namespace prowler::console {

// Where a line comes from, for `FILE:LINE:` and for scene paths relative to the script.
struct Place {
  std::string file;              // as named on the command line, or "console"
  int line = 0;                  // from 1
  std::filesystem::path folder;  // absolute: the script's folder (the working directory at the console)
};

// Checks so far: every `expect` that held is passed; every one that did not, and every command
// that could not run, is failed.
struct Tally {
  int passed = 0;
  int failed = 0;
  Tally& operator+=(const Tally& other) noexcept {
    passed += other.passed;
    failed += other.failed;
    return *this;
  }
};

class CommandTable;

// What a command's handler works with.
class CommandContext {
 public:
  CommandContext(Session& session, std::span<const std::string> args, const Place& place, std::ostream& out,
                 Tally& tally, const CommandTable& table, bool& quit)
      : session(session), args(args), place(place), table(table), out_(out), tally_(tally), quit_(quit) {}

  [[nodiscard]] platform::Engine& engine() const noexcept { return session.engine(); }

  // Writes one line of output.
  void Answer(std::string_view line);
  // An `expect` that held, or one that did not: `FILE:LINE: expected WHAT, got ACTUAL`.
  void Pass() noexcept { ++tally_.passed; }
  void Fail(std::string_view expected, std::string_view actual);
  [[nodiscard]] bool answered() const noexcept { return answered_; }
  // No more lines are read from this input.
  void Quit() noexcept { quit_ = true; }

  Session& session;
  std::span<const std::string> args;  // the words after the command's name
  const Place& place;
  const CommandTable& table;  // every command, for `help`

 private:
  std::ostream& out_;
  Tally& tally_;
  bool& quit_;
  bool answered_ = false;
};

using CommandHandler = void (*)(CommandContext&);

// maxArgs of a command that takes any number of words.
inline constexpr std::size_t kAnyArgs = static_cast<std::size_t>(-1);

struct Command {
  std::string_view name;  // one word, or two for a command with a sub-word ("prefs set")
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  std::string_view usage;  // "step [N]"
  CommandHandler run = nullptr;
};

// The commands by name. A two-word name is tried before a one-word one, so `call static` and
// `call` live side by side.
class CommandTable {
 public:
  void Add(std::initializer_list<Command> commands);

  // The command the line's first words name, and how many words the name takes; null when none.
  [[nodiscard]] const Command* Find(std::span<const std::string> words, std::size_t& nameWords) const;
  // The usages of the commands whose name starts with this word, each once ("prefs clear | ...").
  [[nodiscard]] std::string UsagesOf(std::string_view firstWord) const;
  // The same, one usage per element; every command's for an empty word.
  [[nodiscard]] std::vector<std::string> UsageList(std::string_view firstWord) const;
  // The first words of the command names, each once, in order.
  [[nodiscard]] std::vector<std::string> FirstWords() const;
  // The full names of the commands ("prefs set"), in order.
  [[nodiscard]] std::vector<std::string> Names() const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

// Each group of commands adds itself to the table.
void AddRunCommands(CommandTable& table);
void AddObjectCommands(CommandTable& table);
void AddContactCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddServiceCommands(CommandTable& table);
void AddCheckCommands(CommandTable& table);
void AddHelpCommands(CommandTable& table);

// Text as a terminal may show it: control characters other than line ends and tabs written as
// `\xNN`, so a stray escape sequence cannot move the cursor or garble the screen.
[[nodiscard]] std::string Printable(std::string_view text);

}  // namespace prowler::console
