#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// Decides, as the gameplay scene wakes, which of the two frameworks plays it. Loaded by the menu
// framework (GameController::RunsFramework), it shows the framework's objects and hides every
// other root of the scene before any of them wakes; otherwise the framework's objects stay hidden
// and the game's own mission plays.
class FrameworkGate : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> Framework;  // the framework's objects, hidden in the file

 protected:
  void Awake() override;
};

}  // namespace Kestrel
