/*
 * Shares ownership of the tweens in a vector and advances them once per step. Cancelling only
 * marks a tween as ended; the vector shrinks in TweenStep alone, after its loop, so the indices
 * there stay valid while updates add or cancel tweens.
 */
#include "platform/ui/TweenSystem.h"

#include <algorithm>

#include "platform/ui/TweenState.h"

namespace platform {

TweenHandle TweenSystem::Add(std::shared_ptr<TweenState> tween) {
  TweenHandle handle{tween};
  tweens_.push_back(std::move(tween));
  return handle;
}

void TweenSystem::TweenStep(float deltaSeconds, float unscaledDeltaSeconds) {
  // Updates and on-complete calls may add tweens: those wait for the next step.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // This copy keeps the state alive during Advance, even if an update adds a tween and the
    // vector reallocates.
    std::shared_ptr<TweenState> tween = tweens_[i];
    tween->Advance(tween->settings.ignoreTimeScale ? unscaledDeltaSeconds : deltaSeconds);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->ended(); });
}

void TweenSystem::Cancel(const GameObject& target) {
  for (const auto& t : tweens_)
    if (t->Targets(target)) t->Cancel();
}

void TweenSystem::CancelAll() {
  for (const auto& t : tweens_) t->Cancel();
}

bool TweenSystem::IsTweening(const GameObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->ended() && t->Targets(target); });
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended(); }));
}

}  // namespace platform
