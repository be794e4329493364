#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Ease.h"

namespace platform {

class TweenState;

// The game's hold on one tween, returned by the Tween functions; the setters chain:
// `Tween::Scale(button, {1.1f, 1.1f, 1.1f}, 1.0f).SetLoopPingPong().SetIgnoreTimeScale(true);`
// The delay and the loop count matter when set before the tween starts (the usual chain); the
// rest may change at any time. Once the tween has ended the setters do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);  // negative counts as 0
  // Forward and back along the same curve; `roundTrips` negative: endless (0 counts as 1).
  TweenHandle& SetLoopPingPong(int roundTrips = -1);
  // Played `runs` times in all, each from the start; negative: endless (0 counts as 1).
  TweenHandle& SetLoopClamp(int runs = -1);
  // true: advance in real time, also while the game time scale is 0.
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  // Runs once when the tween completes (not when it is cancelled or its target is destroyed).
  TweenHandle& SetOnComplete(std::function<void()> onComplete);

  // Stops the tween where it stands, without its on-complete.
  void Cancel();
  // True while the tween waits for its delay or runs.
  [[nodiscard]] bool IsActive() const;

 private:
  [[nodiscard]] TweenState* Live() const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace platform
