#pragma once

#include "platform/core/Hook.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The event hooks through which an on-foot AI reports mission events; the scene wires them to
// the level. Owned by the AI that uses it.
struct CallBacks {
  using myEvent = platform::Hook<>;

  myEvent OnLevelComplete;
  myEvent OnLevelFailed;
  myEvent OnKillCount;
  myEvent OnObjectiveComplete;

  // Raises the hook of that kind; None and TaskComplete raise nothing.
  void SendCallBack(CallBackType type);

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
