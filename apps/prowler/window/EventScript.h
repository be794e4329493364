#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace prowler::window {

// Input for a run of `--frames`: what a player would do, at given frames, fed through the
// window's own event queue so that it takes the path real input takes. One action a line:
//   FRAME key down|up NAME        an SDL key name: W, Up, Escape, Left Shift
//   FRAME mouse down|up|move X Y  window pixels from the top-left corner, the left button
//   FRAME text WORDS...           typed text (the rest of the line)
//   FRAME pad down|up BUTTON      a game controller's button (SDL names: a, b, start)
//   FRAME pad axis AXIS VALUE     a stick or trigger, -1..1 (SDL names: leftx, righttrigger)
//   FRAME focus lost|gained       the window loses or regains the keyboard focus
//   FRAME minimise|restore
//   FRAME screenshot FILE         a PNG of that frame, as drawn
// `#` starts a comment. Frames count from 1.
struct ScriptedAction {
  std::vector<std::string> words;  // the action's words after the frame
  std::string place;               // FILE:LINE, for messages
};

class EventScript {
 public:
  // Reads the file; a line that does not parse is reported as "FILE:LINE: message" in `error`.
  [[nodiscard]] static EventScript Read(const std::filesystem::path& file, std::string& error);

  [[nodiscard]] const std::vector<ScriptedAction>* ActionsAt(long long frame) const;

 private:
  std::map<long long, std::vector<ScriptedAction>> actions_;
};

}  // namespace prowler::window
