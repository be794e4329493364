#include "platform/media/ClipPlayer.h"

#include <algorithm>

#include "platform/core/Messages.h"

namespace platform {

namespace {
// Clip times and frame durations are floats: an event or a clip's end this close to a frame's
// end counts as reached in that frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

void ClipPlayer::Play(std::shared_ptr<const AnimationClip> clip) {
  ++generation_;
  clip_ = std::move(clip);
  time_ = 0.0;
  playing_ = clip_ != nullptr;
  atStart_ = true;
}

void ClipPlayer::Stop() noexcept {
  ++generation_;
  playing_ = false;
  time_ = 0.0;
}

void ClipPlayer::Advance(double seconds, GameObject& receiver) {
  if (!playing_ || seconds < 0.0) return;
  const double length = clip_->length();
  // A looping clip of no length would wrap for ever: it plays once, like any other.
  const bool loops = clip_->loop() && length > kTimeTolerance;
  double remaining = seconds;
  while (time_ + remaining + kTimeTolerance >= length) {
    remaining = std::max(0.0, remaining - (length - time_));
    if (!SendEvents(time_, length, atStart_, receiver)) return;
    if (!loops) {
      Stop();
      return;
    }
    time_ = 0.0;
    atStart_ = true;
  }
  if (!SendEvents(time_, time_ + remaining, atStart_, receiver)) return;
  time_ += remaining;
  atStart_ = false;
}

bool ClipPlayer::SendEvents(double from, double to, bool fromIncluded, GameObject& receiver) {
  const std::uint64_t generation = generation_;
  // Held while events run: a receiver may replace the clip.
  std::shared_ptr<const AnimationClip> clip = clip_;
  for (const AnimationEvent& e : clip->events()) {
    const double t = e.time;
    const bool reached = fromIncluded ? t >= from : t > from + kTimeTolerance;
    if (!reached || t > to + kTimeTolerance) continue;
    SendMessage(receiver, e.method, e.argument);
    if (generation_ != generation) return false;
  }
  return true;
}

}  // namespace platform
