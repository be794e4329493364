#pragma once

#include <functional>
#include <string>

namespace Kestrel {

// A checkpoint level's timer: whole seconds of game time counted from 0 while it runs; when the
// count reaches the limit it stops and runs its fail action, once.
class LevelTimer {
 public:
  LevelTimer() = default;
  LevelTimer(int limit, std::function<void()> onTimeUp) : limit_(limit), onTimeUp_(std::move(onTimeUp)) {}

  // Moves the count on by `seconds` of game time.
  void Advance(float seconds);
  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  void AddToLimit(int seconds) { limit_ += seconds; }

  [[nodiscard]] int count() const noexcept { return count_; }
  [[nodiscard]] int limit() const noexcept { return limit_; }
  [[nodiscard]] bool running() const noexcept { return running_; }
  // The count plus one as minutes and seconds, two digits each: "00 : 01" at the start.
  [[nodiscard]] std::string Text() const;

 private:
  int count_ = 0;
  int limit_ = 0;
  bool running_ = false;
  float carried_ = 0.0f;  // s of the second under way
  std::function<void()> onTimeUp_;
};

}  // namespace Kestrel
