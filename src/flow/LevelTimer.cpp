#include "flow/LevelTimer.h"

#include <fmt/format.h>

namespace Kestrel {

namespace {
// A second, less what sums of frame times such as 1/60 s lose to rounding.
constexpr float kSecond = 1.0f - 1e-4f;
}  // namespace

void LevelTimer::Advance(float seconds) {
  if (!running_) return;
  carried_ += seconds;
  while (running_ && carried_ >= kSecond) {
    carried_ -= kSecond;
    ++count_;
    if (count_ >= limit_) {
      running_ = false;
      if (onTimeUp_) onTimeUp_();
    }
  }
}

std::string LevelTimer::Text() const {
  const int shown = count_ + 1;
  return fmt::format("{:02} : {:02}", shown / 60, shown % 60);
}

}  // namespace Kestrel
