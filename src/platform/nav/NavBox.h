#pragma once

#include <array>

#include <glm/glm.hpp>

namespace platform {

// A box in world space, as its eight corners. Corner i takes the maximum along x when bit 0 of i
// is set, along y for bit 1 and along z for bit 2.
struct NavBox {
  std::array<glm::vec3, 8> corners{};

  // The box of local `size` around local `center`, placed by an object's local-to-world matrix.
  [[nodiscard]] static NavBox Place(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

  [[nodiscard]] glm::vec3 Min() const noexcept;
  [[nodiscard]] glm::vec3 Max() const noexcept;
};

}  // namespace platform
