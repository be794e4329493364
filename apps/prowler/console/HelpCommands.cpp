/*
 * Handlers here take their words from the CommandContext and answer through it. The table at the
 * end binds them to command names and argument limits, which the interpreter checks before a
 * handler runs. The listing commands share one path through Evaluate, so they show what the
 * expression of the same name yields.
 */
#include <fmt/format.h>
#include <string>
#include <vector>

#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "console/Comparison.h"
#include "console/Expressions.h"
#include "console/Suggestions.h"

// Finding one's way: the commands and expressions with their usage, the listings of what a scene
// holds and a type offers, labelled printing, and leaving.
namespace prowler::console {

namespace {

void Help(CommandContext& c) {
  if (c.args.empty()) {
    c.Answer("commands (help COMMAND for one):");
    for (const std::string& usage : c.table.UsageList("")) c.Answer("  " + usage);
    c.Answer("expressions (print EXPR, expect EXPR = VALUE):");
    for (const std::string& form : ExpressionForms("")) c.Answer("  " + form);
    return;
  }
  const std::string& word = c.args[0];
  // A word can name both a command and an expression, as `children` does, so the two lists are
  // joined and the word is unknown only when both are empty.
  std::vector<std::string> lines = c.table.UsageList(word);
  for (std::string& form : ExpressionForms(word)) lines.push_back(std::move(form));
  if (lines.empty()) {
    std::vector<std::string> names = c.table.FirstWords();
    // Suggestions draw on the same two sources as the lookup, so a mistyped expression gets a hint
    // too.
    for (std::string& name : ExpressionNames()) names.push_back(std::move(name));
    throw CommandError(fmt::format("no command or expression \"{}\"{}", word, DidYouMean(word, names)));
  }
  for (const std::string& line : lines) c.Answer(line);
}

// Asks to leave and returns normally; a running script stops before its next line.
void Quit(CommandContext& c) {
  c.Quit();
  c.Answer("bye");
}

void Labels(CommandContext& c) {
  const std::string& word = c.args[0];
  // Other words are refused before the setting is touched, so comparing with "on" below is enough
  // to tell the two apart.
  if (word != "on" && word != "off") throw CommandError(fmt::format("labels: expected on or off, got \"{}\"", word));
  c.session.SetLabelPrints(word == "on");
}

// A listing command prints its expression's lines: `children Canvas` is `print children Canvas`.
void PrintExpression(CommandContext& c, std::string_view name) {
  // Puts the name back in front of the arguments, as Evaluate expects: `tree Canvas` becomes the
  // two words `tree` and `Canvas`, and the evaluation must take both. A smaller count is the
  // position of the first word left over.
  std::vector<std::string> words{std::string(name)};
  words.insert(words.end(), c.args.begin(), c.args.end());
  Evaluation evaluation = Evaluate(c.session, words);
  if (evaluation.words != words.size())
    throw CommandError(fmt::format("unexpected \"{}\" after the expression", words[evaluation.words]));
  for (const std::string& line : Lines(evaluation.value)) c.Answer(line);
}

void Children(CommandContext& c) { PrintExpression(c, "children"); }
void Components(CommandContext& c) { PrintExpression(c, "components"); }
void Fields(CommandContext& c) { PrintExpression(c, "fields"); }
void Types(CommandContext& c) { PrintExpression(c, "types"); }
void Tree(CommandContext& c) { PrintExpression(c, "tree"); }

}  // namespace

void AddHelpCommands(CommandTable& table) {
  // The two numbers are the least and most arguments allowed. Handlers that read `args[0]`
  // unchecked depend on a minimum of 1.
  table.Add({
      {"help", 0, 1, "help [COMMAND]", &Help},
      {"quit", 0, 0, "quit", &Quit},
      {"exit", 0, 0, "exit", &Quit},
      {"labels", 1, 1, "labels on|off", &Labels},
      {"children", 0, 1, "children [PATH]", &Children},
      {"components", 1, 1, "components PATH", &Components},
      {"fields", 1, 1, "fields TYPE", &Fields},
      {"types", 0, 1, "types [FILTER]", &Types},
      {"tree", 0, 1, "tree [PATH]", &Tree},
  });
}

}  // namespace prowler::console
