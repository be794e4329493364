#pragma once

#include "util/CoroutineSequence.h"

namespace Kestrel {

// A step that waits a number of seconds, of game time or of real time, then runs its action.
class CoroutineDelay : public CoroutineSequence {
 public:
  CoroutineDelay() = default;
  CoroutineDelay(Action action, float seconds, bool realTime)
      : CoroutineSequence(std::move(action)), seconds(seconds), realTime(realTime) {}

  float seconds = 0.0f;   // s; a wait of 0 ends on the next frame
  bool realTime = false;  // true: unscaled time, which runs on while the game is paused

 protected:
  [[nodiscard]] platform::Routine Wait() override;
};

}  // namespace Kestrel
