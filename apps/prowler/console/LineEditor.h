#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prowler::console {

// Lines typed at a terminal, through libedit: cursor movement and editing keys, history recall
// (up and down arrows, every line entered this session) and tab completion. Escape sequences are
// the editor's to interpret, so none reaches the line. One editor at a time (libedit keeps its
// state in the process).
class LineEditor {
 public:
  // Completions of `word`, given the line before it.
  using Completer = std::function<std::vector<std::string>(std::string_view before, std::string_view word)>;

  explicit LineEditor(Completer completer);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // The next line, or nothing at the end of input. A line with words goes into the history.
  std::optional<std::string> Read(const std::string& prompt);

 private:
  Completer completer_;
};

}  // namespace prowler::console
