#pragma once

namespace platform {

// Easing curves of tweens: how progress through a tween's time (0..1) maps to progress from its
// start value to its end value. Back and elastic curves overshoot; bounce ends with rebounds.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// The curve at t; t is clamped to 0..1, and the ends map exactly to 0 and 1.
[[nodiscard]] float ApplyEase(Ease ease, float t) noexcept;

}  // namespace platform
