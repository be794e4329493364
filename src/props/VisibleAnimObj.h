#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Relays the end of its object's animation to a scene hook, and stops the animation once the
// game is over.
class VisibleAnimObj : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Hook<> OnCompletEvent;  // raised at the animation's end event

  // Bound to the animation event at the end of the clip.
  void OnAnimationCompleteEvent();

 protected:
  void Update() override;
};

}  // namespace Prowler
