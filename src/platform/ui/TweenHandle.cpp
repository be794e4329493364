/*
 * Edits one tween through a weak pointer. Each setter asks Live() for the state and writes to its
 * settings only if the tween has neither been freed nor ended, then returns the same handle so
 * that calls chain. A default-constructed handle takes the same path and does nothing.
 */
#include "platform/ui/TweenHandle.h"

#include <algorithm>

#include "platform/ui/TweenState.h"

namespace platform {

TweenState* TweenHandle::Live() const {
  std::shared_ptr<TweenState> state = state_.lock();
  // The system keeps every live tween, so the pointer outlives this call.
  return state && !state->ended() ? state.get() : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenState* s = Live()) s->settings.ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenState* s = Live()) s->settings.delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong(int roundTrips) {
  if (TweenState* s = Live()) {
    // The mode is read at the end of each run, but the count is copied when the tween begins, so a
    // call after that changes only the mode.
    s->settings.loop = TweenLoop::PingPong;
    s->settings.loops = roundTrips;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoopClamp(int runs) {
  if (TweenState* s = Live()) {
    s->settings.loop = TweenLoop::Clamp;
    s->settings.loops = runs;
  }
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenState* s = Live()) s->settings.ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
  if (TweenState* s = Live()) s->settings.onComplete = std::move(onComplete);
  return *this;
}

void TweenHandle::Cancel() {
  if (TweenState* s = Live()) s->Cancel();
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

}  // namespace platform
