#pragma once

namespace platform {

// Axes, in world space, along which a body may not move or about which it may not turn. Flags
// combine with | and test with Has().
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// True when every flag of `flags` is set in `constraints`.
[[nodiscard]] constexpr bool Has(RigidbodyConstraints constraints, RigidbodyConstraints flags) noexcept {
  return (static_cast<int>(constraints) & static_cast<int>(flags)) == static_cast<int>(flags);
}

}  // namespace platform
