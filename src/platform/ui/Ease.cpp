/*
 * Turns linear progress into eased progress. ApplyEase answers for everything at or beyond the
 * ends itself, so Curve and OutBounce only see t strictly between 0 and 1. Curve picks a closed
 * formula for each Ease value, written in t and its mirror u = 1 - t.
 */
#include "platform/ui/Ease.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) noexcept {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  // Four parabolas of equal steepness meet at height 1: at t = 2 / 2.75 the second gives 0.25 +
  // 0.75 and the third 0.0625 + 0.9375.
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float Curve(Ease ease, float t) noexcept {
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1.0f - ((kBack + 1.0f) * u * u * u - kBack * u * u);
    case Ease::InOutBack: {
      // The second half mirrors the first: t = 0.75 gives u = 0.25 and s = 0.5, and the result is
      // taken from 1.
      const float s = 2.0f * (t < 0.5f ? t : u);
      const float half = s * s * ((kBackInOut + 1.0f) * s - kBackInOut) / 2.0f;
      return t < 0.5f ? half : 1.0f - half;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
  }
  return t;
}

}  // namespace

float ApplyEase(Ease ease, float t) noexcept {
  // Written as a negation so that NaN also returns 0.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

}  // namespace platform
