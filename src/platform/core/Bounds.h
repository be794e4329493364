#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned box: its centre and its size along each axis (metres).
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};

  [[nodiscard]] glm::vec3 extents() const noexcept { return size * 0.5f; }
  [[nodiscard]] glm::vec3 min() const noexcept { return center - extents(); }
  [[nodiscard]] glm::vec3 max() const noexcept { return center + extents(); }
  [[nodiscard]] bool Contains(glm::vec3 point) const noexcept {
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
  }
};

}  // namespace platform
