#include <fmt/format.h>

#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "console/Comparison.h"
#include "console/Expressions.h"

// Reading values: printing them and checking them.
namespace prowler::console {

namespace {

constexpr std::string_view kExpectUsage = "expect EXPR = VALUE | expect EXPR != VALUE | expect EXPR contains TEXT | expect EXPR lacks TEXT";

void Print(CommandContext& c) {
  Evaluation evaluation = Evaluate(c.session, c.args);
  if (evaluation.words != c.args.size())
    throw CommandError(fmt::format("unexpected \"{}\" after the expression", c.args[evaluation.words]));
  for (const std::string& line : Lines(evaluation.value)) c.Answer(line);
}

void Expect(CommandContext& c) {
  Evaluation evaluation = Evaluate(c.session, c.args);
  auto rest = c.args.subspan(evaluation.words);
  std::optional<Check> check = rest.empty() ? std::nullopt : CheckNamed(rest[0]);
  if (!check) throw CommandError(fmt::format("usage: {}", kExpectUsage));
  if (rest.size() != 2)
    throw CommandError(fmt::format("expected one word after {} (quote a value with blanks), got {}", rest[0],
                                   rest.size() - 1));
  if (Holds(evaluation.value, *check, rest[1])) c.Pass();
  else c.Fail(Expectation(*check, rest[1]), OneLine(evaluation.value));
}

}  // namespace

void AddCheckCommands(CommandTable& table) {
  table.Add({
      {"print", 1, kAnyArgs, "print EXPR", &Print},
      {"expect", 3, kAnyArgs, kExpectUsage, &Expect},
  });
}

}  // namespace prowler::console
