#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Ease.h"

namespace platform {

enum class TweenLoop {
  None,      // play once
  Clamp,     // play again from the start (a relative tween: from where it stands)
  PingPong,  // play forward, then backward along the same curve
};

// How a tween runs; set through TweenHandle. The delay and the loop count matter until the tween
// starts; the rest is read as the tween runs.
struct TweenSettings {
  Ease ease = Ease::Linear;
  float delay = 0.0f;  // seconds on the tween's clock before it starts
  TweenLoop loop = TweenLoop::None;
  int loops = 1;                     // Clamp: runs in all; PingPong: round trips; negative: endless
  bool ignoreTimeScale = false;      // true: real time, also while the game time scale is 0
  std::function<void()> onComplete;  // once, after the last value is written; not on cancel
};

// One running tween: what it changes and where it stands in its delay, run and loops.
class TweenState {
 public:
  // begin reads the starting point when the tween starts; apply writes the value at eased
  // progress (0 the start, 1 the end; back and elastic curves go beyond). A relative tween
  // begins again at each restart of a clamp loop. With a target, the tween ends silently once
  // the target is destroyed.
  TweenState(GameObject* target, float seconds, std::function<void()> begin, std::function<void(float)> apply,
             bool relative);

  // Advances by seconds of the tween's clock. A frame longer than a run carries on into the
  // following runs of a loop.
  void Advance(double seconds);
  void Cancel() noexcept { ended_ = true; }

  // Completed, cancelled, or its target destroyed.
  [[nodiscard]] bool ended() const noexcept { return ended_ || (hasTarget_ && !target_); }
  [[nodiscard]] bool Targets(const GameObject& object) const noexcept;

  TweenSettings settings;

 private:
  void Begin();
  void ApplyRun(double fraction);
  // Sets up the next run of a loop; false when the tween is over.
  bool NextRun();

  Ref<GameObject> target_;
  bool hasTarget_ = false;
  double duration_ = 0.0;  // seconds per run
  std::function<void()> begin_;
  std::function<void(float)> apply_;
  bool relative_ = false;

  double waited_ = 0.0;   // seconds of delay passed
  double elapsed_ = 0.0;  // seconds into the current run
  int loopsLeft_ = 1;
  bool begun_ = false;
  bool forward_ = true;
  bool ended_ = false;
};

}  // namespace platform
