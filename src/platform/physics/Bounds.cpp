/*
 * Builds and tests boxes in centre and half-size form, where both tests compare centre distances
 * per axis.
 */
#include "platform/physics/Bounds.h"

namespace platform {

Bounds Bounds::FromMinMax(glm::vec3 min, glm::vec3 max) noexcept {
  // The absolute value keeps extents non-negative even with swapped corners: 4 and 0 give centre
  // 2, extent 2.
  return Bounds{(min + max) * 0.5f, glm::abs(max - min) * 0.5f};
}

bool Bounds::Contains(glm::vec3 point) const noexcept {
  return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const noexcept {
  return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

}  // namespace platform
