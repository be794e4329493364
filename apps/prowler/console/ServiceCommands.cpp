/*
 * Passes three command families on to the platform's services, adding nothing but the family's
 * name and the conversion of an error text into a CommandError. The table therefore checks just
 * that one word follows the name.
 */
#include <vector>

#include "console/CommandError.h"
#include "console/CommandTable.h"
#include "platform/services/ServiceCommands.h"
#include "platform/services/Services.h"

// The outside services a script configures: adverts, analytics and remote configuration. The
// services read the words themselves.
namespace prowler::console {

namespace {

// Puts the command name back in front of its arguments: `remote set speed 3` is passed on as
// {remote, set, speed, 3}. An empty answer means success.
void RunService(CommandContext& c, const char* service) {
  std::vector<std::string> words{service};
  words.insert(words.end(), c.args.begin(), c.args.end());
  std::string error = platform::RunServiceCommand(platform::Services::Of(c.engine()), words);
  if (!error.empty()) throw CommandError(error);
}

void Ads(CommandContext& c) { RunService(c, "ads"); }
void Analytics(CommandContext& c) { RunService(c, "analytics"); }
void Remote(CommandContext& c) { RunService(c, "remote"); }

}  // namespace

void AddServiceCommands(CommandTable& table) {
  table.Add({
      {"ads", 1, kAnyArgs, "ads init|ready|finish ...", &Ads},
      {"analytics", 1, kAnyArgs, "analytics status available|unavailable", &Analytics},
      {"remote", 1, kAnyArgs, "remote set KEY VALUE | remote fetch ok|fail", &Remote},
  });
}

}  // namespace prowler::console
