#include <fmt/format.h>
#include <glm/vec2.hpp>

#include "console/Arguments.h"
#include "console/CommandError.h"
#include "console/CommandTable.h"

// Virtual axes, buttons and keys, fed to the input as a player's devices would.
namespace prowler::console {

namespace {

void Axis(CommandContext& c) {
  c.engine().input().SetAxis(c.args[0], static_cast<float>(NumberArgument(c.args[1], "input axis")));
}

void Button(CommandContext& c) { c.engine().input().SetButton(c.args[0], DownArgument(c.args[1])); }

void Key(CommandContext& c) { c.engine().input().SetKey(c.args[0], DownArgument(c.args[1])); }

// The pointer at a screen position (pixels from the bottom-left corner), as the window feeds the
// mouse: `down` presses there, `up` releases there, `move` moves it keeping the press.
void Pointer(CommandContext& c) {
  glm::vec2 position(static_cast<float>(NumberArgument(c.args[0], "pointer X")),
                     static_cast<float>(NumberArgument(c.args[1], "pointer Y")));
  const std::string& action = c.args[2];
  if (action == "down" || action == "up") c.session.SetPointerPressed(action == "down");
  else if (action != "move")
    throw CommandError(fmt::format("pointer: expected down, move or up, got \"{}\"", action));
  c.engine().input().SetPointer(position, c.session.pointerPressed());
}

}  // namespace

void AddInputCommands(CommandTable& table) {
  table.Add({
      {"input axis", 2, 2, "input axis NAME VALUE", &Axis},
      {"input button", 2, 2, "input button NAME down|up", &Button},
      {"key", 2, 2, "key NAME down|up", &Key},
      {"pointer", 3, 3, "pointer X Y down|move|up", &Pointer},
  });
}

}  // namespace prowler::console
