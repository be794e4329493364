#include "console/Arguments.h"
#include "console/CommandTable.h"

// Virtual axes, buttons and keys, fed to the input as a player's devices would.
namespace prowler::console {

namespace {

void Axis(CommandContext& c) {
  c.engine().input().SetAxis(c.args[0], static_cast<float>(NumberArgument(c.args[1], "input axis")));
}

void Button(CommandContext& c) { c.engine().input().SetButton(c.args[0], DownArgument(c.args[1])); }

void Key(CommandContext& c) { c.engine().input().SetKey(c.args[0], DownArgument(c.args[1])); }

}  // namespace

void AddInputCommands(CommandTable& table) {
  table.Add({
      {"input axis", 2, 2, "input axis NAME VALUE", &Axis},
      {"input button", 2, 2, "input button NAME down|up", &Button},
      {"key", 2, 2, "key NAME down|up", &Key},
  });
}

}  // namespace prowler::console
