#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TweenHandle.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A staggered pop-in of a row of buttons: each time the row is shown every button shrinks to
// nothing, then the buttons grow back to full size one after the other, each with a small
// overshoot. The whole animation runs in real time, so it also plays while the game is paused.
class BounceBackUIAnimation : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::vector<platform::Ref<platform::GameObject>> ButtonsToShake;  // popped in in this order
  float animationTime = 0.2f;  // real seconds: wait before each button, then its growth time

  // Starts the pop-in: each button waits animationTime after the previous one started (the first
  // after the call), then grows to scale 1 over animationTime.
  void ShowButtons();
  // Scales every button to 0 at once, stopping any growth still running.
  void HideButtons();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine PopIn();

  std::vector<platform::TweenHandle> growths_;  // the pop-in tweens started, to stop on hiding
};

}  // namespace Prowler
