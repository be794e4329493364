#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace platform {

// The engine's random source. The raw bits come from the 32-bit Mersenne Twister, whose sequence
// the C++ standard fixes, and every distribution is computed here with exact integer and float
// arithmetic, so a seed gives the same numbers with any standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // Restarts the sequence that Random(seed) gives.
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // Uniform in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  [[nodiscard]] int Range(int minInclusive, int maxExclusive);
  // Uniform between min and max, both included; the order of the bounds does not matter.
  [[nodiscard]] float Range(float min, float max);
  // Uniform in [0, 1], both included, on a grid of 2^24 - 1 steps.
  [[nodiscard]] float Value();

  // Uniform in the volume of the unit ball.
  [[nodiscard]] glm::vec3 InsideUnitSphere();
  // Uniform in the area of the unit disc.
  [[nodiscard]] glm::vec2 InsideUnitCircle();
  // Uniform on the surface of the unit sphere.
  [[nodiscard]] glm::vec3 OnUnitSphere();

 private:
  std::mt19937 engine_;
};

}  // namespace platform
