#include "platform/ui/TweenState.h"

#include <algorithm>

namespace platform {

namespace {
// Frame durations arrive as floats: a run counts as complete within this many seconds of its end,
// so that sixty frames of 1/60 s finish a one-second tween on the sixtieth.
constexpr double kEndTolerance = 1e-5;
// A zero-length looping tween would loop without end in one frame: one run per step at most then.
constexpr int kMaxRunsPerStep = 10000;
}  // namespace

TweenState::TweenState(GameObject* target, float seconds, std::function<void()> begin,
                       std::function<void(float)> apply, bool relative)
    : target_(target),
      hasTarget_(target != nullptr),
      duration_(std::max(0.0f, seconds)),
      begin_(std::move(begin)),
      apply_(std::move(apply)),
      relative_(relative) {}

bool TweenState::Targets(const GameObject& object) const noexcept {
  return hasTarget_ && target_.Get() == &object;
}

void TweenState::Begin() {
  begun_ = true;
  loopsLeft_ = settings.loops == 0 ? 1 : settings.loops;
  begin_();
}

void TweenState::Advance(double seconds) {
  if (ended()) return;
  if (!begun_) {
    waited_ += seconds;
    if (waited_ + kEndTolerance < settings.delay) return;
    seconds = std::max(0.0, waited_ - settings.delay);
    Begin();
  }
  elapsed_ += seconds;
  for (int run = 0; run < kMaxRunsPerStep; ++run) {
    if (elapsed_ + kEndTolerance < duration_) {
      ApplyRun(elapsed_ / duration_);
      return;
    }
    ApplyRun(1.0);
    if (ended_) return;  // cancelled by its own update
    if (!NextRun()) {
      ended_ = true;
      if (settings.onComplete) settings.onComplete();
      return;
    }
    if (duration_ <= 0.0) {
      elapsed_ = 0.0;
      return;
    }
    elapsed_ = std::max(0.0, elapsed_ - duration_);
    if (elapsed_ <= kEndTolerance) return;  // a run that ends with the frame shows its end value
  }
}

void TweenState::ApplyRun(double fraction) {
  const auto t = static_cast<float>(forward_ ? fraction : 1.0 - fraction);
  apply_(ApplyEase(settings.ease, t));
}

bool TweenState::NextRun() {
  switch (settings.loop) {
    case TweenLoop::None: return false;
    case TweenLoop::Clamp:
      if (loopsLeft_ > 0 && --loopsLeft_ == 0) return false;
      if (relative_) begin_();
      return true;
    case TweenLoop::PingPong:
      if (forward_) {
        forward_ = false;
        return true;
      }
      forward_ = true;
      return !(loopsLeft_ > 0 && --loopsLeft_ == 0);
  }
  return false;
}

}  // namespace platform
