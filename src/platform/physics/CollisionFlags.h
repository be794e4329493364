#pragma once

namespace platform {

// Where a CharacterMotor's move met something; flags combine.
enum class CollisionFlags : int {
  None = 0,
  Sides = 1,  // a wall or a slope too steep to walk
  Above = 2,  // a ceiling
  Below = 4,  // walkable ground
};

[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) noexcept {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) noexcept { return a = a | b; }

// True when every flag of `flags` is set in `set`.
[[nodiscard]] constexpr bool Has(CollisionFlags set, CollisionFlags flags) noexcept {
  return (static_cast<int>(set) & static_cast<int>(flags)) == static_cast<int>(flags);
}

}  // namespace platform
