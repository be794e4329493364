#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The completion relay of a mini-game's progress bar. The scene calls OnComplete when the bar's
// fill animation ends (an animation event); the bar then reports through its scene hook and its
// class-wide event and closes its mini-game, unless the mini-game is an ATM, which closes itself.
class ProgressBar : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr std::string_view kSelfClosingTag = "ATM";  // mini-games left up on completion

  // Raised by every bar's completion, after its scene hook. Subscribers remove themselves (or
  // ClearEvent drops them all); the event outlives the bar that raised it.
  static platform::Event<> onAnimationCompleteEvent;

  platform::Hook<> OnBarComplete;                // the scene's reactions to completion
  platform::Ref<platform::GameObject> MiniGame;  // hidden on completion unless tagged "ATM"

  void OnComplete();
  static void ClearEvent();
};

}  // namespace Prowler
