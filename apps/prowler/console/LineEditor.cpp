#include "console/LineEditor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
// libedit's readline interface; the header expects stdio to be declared first.
#include <editline/readline.h>

namespace prowler::console {

namespace {

// libedit calls completion through plain C functions, which reach the open editor's completer and
// the candidates of the word being completed through these.
LineEditor::Completer* activeCompleter = nullptr;
std::vector<std::string> candidates;

char* NextCandidate(const char* /*text*/, int state) {
  if (state < 0 || static_cast<std::size_t>(state) >= candidates.size()) return nullptr;
  return strdup(candidates[static_cast<std::size_t>(state)].c_str());
}

char** Complete(const char* text, int start, int /*end*/) {
  rl_attempted_completion_over = 1;  // no file-name completion when nothing matches
  candidates.clear();
  if (activeCompleter && rl_line_buffer)
    candidates = (*activeCompleter)(std::string_view(rl_line_buffer, static_cast<std::size_t>(start)), text);
  if (candidates.empty()) return nullptr;
  // A word completed into a folder of objects goes on without a blank.
  rl_completion_append_character = candidates.size() == 1 && candidates.front().ends_with('/') ? '\0' : ' ';
  return rl_completion_matches(text, &NextCandidate);
}

}  // namespace

LineEditor::LineEditor(Completer completer) : completer_(std::move(completer)) {
  activeCompleter = &completer_;
  rl_readline_name = "prowler";
  rl_attempted_completion_function = &Complete;
  // Paths and TYPE.MEMBER words complete whole: only blanks and quotes end a word.
  static char wordBreaks[] = " \t\"";
  rl_completer_word_break_characters = wordBreaks;
  using_history();
}

LineEditor::~LineEditor() {
  rl_attempted_completion_function = nullptr;
  activeCompleter = nullptr;
  clear_history();
}

std::optional<std::string> LineEditor::Read(const std::string& prompt) {
  char* line = readline(prompt.c_str());
  if (!line) return std::nullopt;
  std::string text(line);
  std::free(line);
  if (text.find_first_not_of(" \t") != std::string::npos) add_history(text.c_str());
  return text;
}

}  // namespace prowler::console
