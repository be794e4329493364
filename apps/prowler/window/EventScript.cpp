/*
 * Reads a script of timed input into lists of actions keyed by frame number, which the caller then
 * fetches frame by frame. Within a frame the actions keep their order in the file. Read checks
 * only the frame number, the first word and the count of words; names and values are left to the
 * code that carries the actions out.
 */
#include "window/EventScript.h"

#include <fstream>
#include <set>
#include <sstream>

namespace prowler::window {

namespace {

// How many words each action takes after the frame.
const std::map<std::string, std::set<std::size_t>, std::less<>> kShapes = {
    {"key", {3}},      {"text", {2}},    {"mouse", {4}},   {"pad", {3, 4}},
    {"focus", {2}},    {"minimise", {1}}, {"restore", {1}}, {"screenshot", {2}}};

}  // namespace

// Stops at the first bad line and returns the actions read so far, so the caller has to look at
// `error`, which is left untouched on success.
EventScript EventScript::Read(const std::filesystem::path& file, std::string& error) {
  EventScript script;
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot read the file";
    return script;
  }
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Cut before the line is split, so a text or a file name cannot contain `#`.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frameWord;
    if (!(words >> frameWord)) continue;
    const std::string place = file.string() + ":" + std::to_string(lineNumber);
    ScriptedAction action{{}, place};
    for (std::string word; words >> word;) action.words.push_back(word);
    long long frame = 0;
    try {
      std::size_t used = 0;
      frame = std::stoll(frameWord, &used);
      // stoll accepts "12abc" as 12; comparing the length used catches that. The throw joins
      // stoll's own failures in the one handler.
      if (used != frameWord.size() || frame < 1) throw std::invalid_argument(frameWord);
    } catch (const std::exception&) {
      error = place + ": the frame \"" + frameWord + "\" is not a number from 1";
      return script;
    }
    // The last word of a key name or a text runs to the end of the line.
    const std::string_view verb = action.words.empty() ? std::string_view() : action.words[0];
    // Index of the word that takes the rest of the line, 0 for none. "5 key down Left Shift"
    // becomes key, down and "Left Shift"; a run of spaces shrinks to one.
    const std::size_t lastWord = verb == "key" ? 2 : verb == "text" ? 1 : 0;
    if (lastWord > 0 && action.words.size() > lastWord + 1) {
      for (std::size_t i = lastWord + 1; i < action.words.size(); ++i) action.words[lastWord] += " " + action.words[i];
      action.words.resize(lastWord + 1);
    }
    const auto shape = action.words.empty() ? kShapes.end() : kShapes.find(action.words[0]);
    // The count includes the action itself: "mouse down 10 20" has 4 words.
    if (shape == kShapes.end() || !shape->second.contains(action.words.size())) {
      error = place + ": expected FRAME key|text|mouse|pad|focus|minimise|restore|screenshot ...";
      return script;
    }
    script.actions_[frame].push_back(std::move(action));
  }
  return script;
}

// Null when the frame has no actions; otherwise a pointer into the script, which must outlive its
// use.
const std::vector<ScriptedAction>* EventScript::ActionsAt(long long frame) const {
  const auto found = actions_.find(frame);
  return found == actions_.end() ? nullptr : &found->second;
}

}  // namespace prowler::window
