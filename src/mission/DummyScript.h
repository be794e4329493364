#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Receives the effect events of cut-scene animations that have nothing to do.
class DummyScript : public platform::Component {
 public:
  void ActivateCharacterEffect() {}
  void ActivateEffect() {}
  void ActivateCharacterEffect2() {}

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
