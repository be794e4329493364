/*
 * Takes a line through splitting, command lookup, an argument count check and the handler, with
 * failures reported at the line's place. The constructor fills one command table from the separate
 * command groups. Handlers share the session, tally and quit flag through a CommandContext, and a
 * script's loop watches that flag between lines.
 */
#include "console/Interpreter.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <ostream>

#include "console/CommandError.h"
#include "console/Suggestions.h"
#include "console/Tokenizer.h"

namespace prowler::console {

Interpreter::Interpreter(Session& session, std::ostream& out, bool acknowledge)
    : session_(session), out_(out), acknowledge_(acknowledge) {
  AddRunCommands(commands_);
  AddObjectCommands(commands_);
  AddContactCommands(commands_);
  AddInputCommands(commands_);
  AddServiceCommands(commands_);
  AddCheckCommands(commands_);
  AddHelpCommands(commands_);
}

void Interpreter::RunLine(std::string_view line, const Place& place) {
  TokenizedLine tokens = Tokenize(line);
  // A line that cannot be split counts as failed, while one without words is skipped silently, so
  // Execute can rely on `words[0]`.
  if (!tokens.error.empty()) return Error(place, tokens.error);
  if (tokens.words.empty()) return;
  Execute(tokens.words, place);
}

void Interpreter::RunText(std::string_view text, const std::string& file, const std::filesystem::path& folder) {
  Place place{file, 0, folder};
  for (std::size_t start = 0; start < text.size() && !quit_;) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    ++place.line;
    RunLine(text.substr(start, end - start), place);
    start = end + 1;
  }
}

void Interpreter::Execute(std::span<const std::string> words, const Place& place) {
  std::size_t nameWords = 0;
  // A name may span several words: `input axis Fire 1` matches two, leaving two arguments. If
  // nothing matches but the first word begins known commands, their usages are shown instead of a
  // suggestion.
  const Command* command = commands_.Find(words, nameWords);
  if (!command) {
    std::string usages = commands_.UsagesOf(words[0]);
    if (!usages.empty()) return Error(place, "usage: " + usages);
    return Error(place, fmt::format("unknown command \"{}\"{}", words[0], DidYouMean(words[0], commands_.FirstWords())));
  }
  auto args = words.subspan(nameWords);
  if (args.size() < command->minArgs || args.size() > command->maxArgs)
    return Error(place, fmt::format("usage: {}", command->usage));
  CommandContext context(session_, args, place, out_, tally_, commands_, quit_);
  try {
    command->run(context);
  } catch (const CommandError& e) {
    return Error(place, e.what());
  } catch (const std::exception& e) {
    // Game or engine code that throws is a fault of this line too; the script goes on.
    return Error(place, fmt::format("the command failed: {}", e.what()));
  }
  // Reached only when the handler did not throw, so a failed command gets its error and no `ok`.
  if (acknowledge_ && !context.answered()) out_ << "ok\n";
}

// Counts and prints the failure but returns normally, so a script goes on with its next line.
void Interpreter::Error(const Place& place, std::string_view message) {
  ++tally_.failed;
  out_ << Printable(fmt::format("{}:{}: error: {}", place.file, place.line, message)) << '\n';
}

}  // namespace prowler::console
