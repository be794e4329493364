#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned box in world space, given by its centre and half-size (metres).
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size along each axis, never negative

  [[nodiscard]] static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) noexcept;

  [[nodiscard]] glm::vec3 size() const noexcept { return extents * 2.0f; }
  [[nodiscard]] glm::vec3 min() const noexcept { return center - extents; }
  [[nodiscard]] glm::vec3 max() const noexcept { return center + extents; }
  // Points on the surface count as inside.
  [[nodiscard]] bool Contains(glm::vec3 point) const noexcept;
  // Boxes that only touch count as intersecting.
  [[nodiscard]] bool Intersects(const Bounds& other) const noexcept;
};

}  // namespace platform
