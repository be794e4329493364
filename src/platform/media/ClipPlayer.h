#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/AnimationClip.h"

namespace platform {

class GameObject;

// Plays one animation clip forward in time and sends its events, as messages, to the animated
// object. Shared by the legacy Animation and the Animator.
class ClipPlayer {
 public:
  // Starts `clip` from its beginning; events at time 0 fire with the first Advance.
  void Play(std::shared_ptr<const AnimationClip> clip);
  void Stop() noexcept;

  // Moves `seconds` on. Every event passed on the way is sent to `receiver`, in time order, those
  // at a clip's end included; a looping clip starts over, any other stops at its end. A receiver
  // that plays or stops this player ends the advance there.
  void Advance(double seconds, GameObject& receiver);

  [[nodiscard]] bool playing() const noexcept { return playing_; }
  [[nodiscard]] double time() const noexcept { return time_; }
  [[nodiscard]] const std::shared_ptr<const AnimationClip>& clip() const noexcept { return clip_; }

 private:
  // Sends the events in (from, to], or [from, to] when `fromIncluded`; false when a receiver
  // restarted or stopped the player.
  bool SendEvents(double from, double to, bool fromIncluded, GameObject& receiver);

  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0.0;  // seconds into the clip
  bool playing_ = false;
  bool atStart_ = false;          // nothing sent yet since the clip (re)started
  std::uint64_t generation_ = 0;  // counts plays and stops, to notice them during sends
};

}  // namespace platform
