/*
 * Places a local box in the world and measures its axis-aligned bounds. Min and Max scan the
 * transformed corners, because after a rotation any corner may be the extreme one.
 */
#include "platform/nav/NavBox.h"

#include <algorithm>

namespace platform {

NavBox NavBox::Place(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
  NavBox box;
  const glm::vec3 half = size * 0.5f;
  for (std::size_t i = 0; i < box.corners.size(); ++i) {
    // Bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    box.corners[i] = glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
  }
  return box;
}

glm::vec3 NavBox::Min() const noexcept {
  glm::vec3 m = corners[0];
  for (const glm::vec3& c : corners) m = glm::min(m, c);
  return m;
}

glm::vec3 NavBox::Max() const noexcept {
  glm::vec3 m = corners[0];
  for (const glm::vec3& c : corners) m = glm::max(m, c);
  return m;
}

}  // namespace platform
