#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The ATM-hacking mini-game: while the hacking progress bar fills, the "processing" sign blinks;
// when any progress bar completes (the bar's class-wide event, listened to while the mini-game is
// shown) the ATM shows cash and a thumbs-up and hides itself two seconds of game time later.
class ATMHACK : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kCloseDelay = 2.0f;  // game seconds from success to hiding

  platform::Ref<platform::GameObject> ThumbsUp;  // success sign
  platform::Ref<platform::GameObject> Cash;      // cash shown on success
  platform::Ref<platform::GameObject> Process;   // blinking "processing" sign
  float waitBeforeToggle = 0.5f;                 // blink half-period, game seconds

  // Run time.
  float currentTime = 0.0f;   // game seconds since the last blink
  bool ObjectStatus = false;  // visibility Process takes at the next blink
  bool ishacked = false;      // the hack has succeeded

  // Success: stops the blinking, shows the signs and closes the mini-game after kCloseDelay.
  void HackATM();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  platform::Routine CloseAfterDelay();
};

}  // namespace Prowler
