#pragma once

#include <cstdint>

namespace platform {

// Seconds by which a due time (a wait, a scheduled call, a delayed destroy) may lie past the
// current time and still count as reached. Delays are often given in single precision and times
// are sums of frame durations, so 0.1f after five frames of 0.02 s would otherwise land a frame
// late; 10 microseconds is far below any frame yet above the rounding of delays up to minutes.
inline constexpr double kDueTolerance = 1e-5;

// Frame timing as the game reads it. The engine fills it during Engine::Step; nothing reads the
// system clock. Inside physics steps deltaTime reads the physics step.
struct TimeState {
  float deltaTime = 0.0f;          // game seconds of this frame (or of the physics step)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  double time = 0.0;               // game seconds since the run began
  double unscaledTime = 0.0;       // real seconds since the run began
  double fixedTime = 0.0;          // game time of the last physics step
  float fixedDeltaTime = 0.02f;    // seconds per physics step
  float timeScale = 1.0f;          // 0 stops game time, physics steps and game-time waits
  std::uint64_t frameCount = 0;    // frames stepped so far
  bool inFixedStep = false;
};

// Read access for game code, routed to the running engine.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
std::uint64_t frameCount();
}  // namespace Time

}  // namespace platform
