#pragma once

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Value.h"

namespace platform {

// A named method called on the animated object when its clip reaches `time`; delivered like a
// message, with `argument` when the event carries one.
struct AnimationEvent {
  float time = 0.0f;  // seconds from the clip's start; the clip's length means its end
  std::string method;
  Value argument;
};

// An animation clip: its length, whether it loops, and its events in time order. The catalogue
// entry is `{ "length": 0.8, "loop": false, "events": [{ "time": 0.3, "method": "Hit" }] }`;
// an event may add `"arg"` (a bool, number or string).
class AnimationClip final : public Asset {
 public:
  static constexpr const char* kKind = "AnimationClip";
  using Asset::Asset;

  std::string Configure(const nlohmann::json& properties) override;

  [[nodiscard]] float length() const noexcept { return length_; }
  [[nodiscard]] bool loop() const noexcept { return loop_; }
  [[nodiscard]] const std::vector<AnimationEvent>& events() const noexcept { return events_; }

 private:
  std::string ConfigureEvents(const nlohmann::json& list);

  float length_ = 0.0f;  // seconds
  bool loop_ = false;
  std::vector<AnimationEvent> events_;  // sorted by time
};

}  // namespace platform
