#pragma once

#include "platform/core/Component.h"

namespace platform {
class Button;
class Registry;
}  // namespace platform

namespace Prowler {

// Presses the objective dialog's start button by itself, 4 seconds after the level starts.
// (Unlocking the third-person camera's rotation first, once the tutorial has been passed, comes
// with the player's camera.)
class ObjectiveByPass : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::Button> btn;

 protected:
  void Start() override;
};

}  // namespace Prowler
