#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/ui/TweenHandle.h"

namespace platform {

class GameObject;
class TweenState;

// Runs every tween at frame step 7, after routines and scheduled calls and before LateUpdate,
// each on its own clock: game time (stopped while the time scale is 0) or real time. A tween
// added during a frame, up to step 7, advances by that whole frame; one added later in the frame
// (LateUpdate, end of frame, or an on-complete) advances from the next frame on. Tweens run
// whether their target is shown or hidden.
class TweenSystem : public EngineSystem {
 public:
  TweenHandle Add(std::shared_ptr<TweenState> tween);

  void TweenStep(float deltaSeconds, float unscaledDeltaSeconds) override;

  // Stops every tween on target where it stands, without on-complete calls.
  void Cancel(const GameObject& target);
  void CancelAll();
  [[nodiscard]] bool IsTweening(const GameObject& target) const;
  [[nodiscard]] std::size_t activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace platform
