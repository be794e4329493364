#pragma once

#include <glm/glm.hpp>

namespace platform {

// A half-line in world space: camera rays through screen points, physics ray casts.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  [[nodiscard]] glm::vec3 GetPoint(float distance) const noexcept { return origin + direction * distance; }
};

}  // namespace platform
