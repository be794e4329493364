#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::uint32_t kValueSteps = (1u << 24) - 1;  // a float holds every integer up to 2^24

// Points below this squared length are redrawn before normalising: their direction is too
// coarse on the 2^24 grid of Value.
constexpr float kMinDirectionLengthSquared = 1e-4f;

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  // Draws below 2^32 mod span are rejected, leaving a whole number of copies of every
  // remainder, so each result is equally likely.
  const std::uint32_t rejectBelow = (0u - span) % span;
  std::uint32_t bits = 0;
  do {
    bits = static_cast<std::uint32_t>(engine_());
  } while (bits < rejectBelow);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + bits % span);
}

float Random::Range(float min, float max) {
  const double t = Value();
  // In double precision max - min stays finite; the clamp keeps float rounding within the bounds.
  const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  return static_cast<float>(engine_() >> 8) / static_cast<float>(kValueSteps);
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  // Normalising a point of the ball needs only sqrt and division, which IEEE arithmetic rounds
  // the same everywhere, unlike sin and cos.
  for (;;) {
    const glm::vec3 p = InsideUnitSphere();
    const float lengthSquared = glm::dot(p, p);
    if (lengthSquared >= kMinDirectionLengthSquared) return p / std::sqrt(lengthSquared);
  }
}

}  // namespace platform
