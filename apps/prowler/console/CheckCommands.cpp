/*
 * Implements `print`, `run until` and `expect`. Each hands its words to Evaluate, which returns a
 * value and how many words it used. What is left must be nothing for `print`, and an operator with
 * one value for the other two, which Holds then decides. Here only `expect` adds a pass or a
 * failure to the tally; the others report trouble by throwing CommandError.
 */
#include <fmt/format.h>

#include "console/Arguments.h"
#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "console/Comparison.h"
#include "console/Expressions.h"

// Reading values: printing them and checking them.
namespace prowler::console {

namespace {

constexpr std::string_view kExpectUsage = "expect EXPR = VALUE | expect EXPR != VALUE | expect EXPR contains TEXT | expect EXPR lacks TEXT";

constexpr std::string_view kRunUntilUsage = "run until EXPR =|!=|contains|lacks VALUE [max SECONDS]";
constexpr double kDefaultRunLimitSeconds = 60.0;

// The expression's words as written, quoting those with blanks.
std::string Written(std::span<const std::string> words) {
  std::string out;
  for (const std::string& word : words) {
    bool blanks = word.find_first_of(" \t") != std::string::npos;
    out += (out.empty() ? "" : " ") + (blanks ? fmt::format("\"{}\"", word) : word);
  }
  return out;
}

// With labels on, `EXPR = VALUE`, or for a value of several lines `EXPR =` and each line indented.
void Print(CommandContext& c) {
  Evaluation evaluation = Evaluate(c.session, c.args);
  if (evaluation.words != c.args.size())
    throw CommandError(fmt::format("unexpected \"{}\" after the expression", c.args[evaluation.words]));
  // An empty list has no lines: nothing is printed with labels off, and only `EXPR =` with them
  // on.
  std::vector<std::string> lines = Lines(evaluation.value);
  if (!c.session.labelPrints()) {
    for (const std::string& line : lines) c.Answer(line);
    return;
  }
  std::string label = Written(c.args.first(evaluation.words));
  if (lines.size() == 1) return c.Answer(fmt::format("{} = {}", label, lines.front()));
  c.Answer(label + " =");
  for (const std::string& line : lines) c.Answer("  " + line);
}

// Steps whole frames until the check holds, checking before each; past the limit of unscaled
// time the line fails with the value and the time reached.
void RunUntil(CommandContext& c) {
  std::span<const std::string> words = c.args;
  double limit = kDefaultRunLimitSeconds;
  // The limit is looked for at the end, before anything is evaluated: `time = 5 max 10` gives a
  // limit of 10 and leaves `time = 5` as the check.
  if (words.size() >= 2 && words[words.size() - 2] == "max") {
    limit = NumberArgument(words.back(), "run until max");
    if (limit < 0.0) throw CommandError(fmt::format("run until: the limit cannot be negative, got {}", words.back()));
    words = words.first(words.size() - 2);
  }
  // Evaluated anew for each check, since stepping changes the game. `rest` points into the
  // command's words and not into the evaluation, so it stays valid when `evaluation` is replaced.
  auto evaluate = [&] { return Evaluate(c.session, words); };
  Evaluation evaluation = evaluate();
  auto rest = words.subspan(evaluation.words);
  std::optional<Check> check = rest.size() == 2 ? CheckNamed(rest[0]) : std::nullopt;
  if (!check) throw CommandError(fmt::format("usage: {}", kRunUntilUsage));
  platform::Engine& engine = c.engine();
  const long long maxFrames = c.session.FramesFor(limit);
  // With maxFrames at 3 there are up to three steps and four checks, the last one after the final
  // step. A check that holds at once steps nothing.
  for (long long frames = 0; !Holds(evaluation.value, *check, rest[1]); ++frames) {
    if (frames >= maxFrames)
      throw CommandError(fmt::format("run until: {} still {} after {} s (realtime {}), expected {}",
                                     Written(words.first(evaluation.words)), OneLine(evaluation.value), limit,
                                     static_cast<float>(engine.time().unscaledTime), Expectation(*check, rest[1])));
    c.session.Step(1);
    evaluation = evaluate();
  }
}

void Expect(CommandContext& c) {
  Evaluation evaluation = Evaluate(c.session, c.args);
  auto rest = c.args.subspan(evaluation.words);
  std::optional<Check> check = rest.empty() ? std::nullopt : CheckNamed(rest[0]);
  if (!check) throw CommandError(fmt::format("usage: {}", kExpectUsage));
  // `expect text Title = Main Menu` leaves three words here and is refused with "got 2" instead of
  // being compared with `Main` alone.
  if (rest.size() != 2)
    throw CommandError(fmt::format("expected one word after {} (quote a value with blanks), got {}", rest[0],
                                   rest.size() - 1));
  if (Holds(evaluation.value, *check, rest[1])) c.Pass();
  else c.Fail(Expectation(*check, rest[1]), OneLine(evaluation.value));
}

}  // namespace

void AddCheckCommands(CommandTable& table) {
  // The minimum of three words fits the shortest check, such as `time = 5`.
  table.Add({
      {"print", 1, kAnyArgs, "print EXPR", &Print},
      {"run until", 3, kAnyArgs, kRunUntilUsage, &RunUntil},
      {"expect", 3, kAnyArgs, kExpectUsage, &Expect},
  });
}

}  // namespace prowler::console
