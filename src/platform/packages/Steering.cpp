/*
 * Provides the straight-line step and the level distance used for following waypoints.
 */
#include "platform/packages/Steering.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

bool MoveToward(Transform& transform, glm::vec3 target, float& budget) {
  const glm::vec3 from = transform.position();
  const glm::vec3 offset = target - from;
  const float distance = glm::length(offset);
  const glm::vec3 heading(offset.x, 0.0f, offset.z);
  // A move straight up or down has no heading, so the facing is kept.
  if (glm::dot(heading, heading) > 1e-10f) transform.SetForward(heading);
  if (distance <= budget) {
    transform.SetPosition(target);
    budget -= distance;
    return true;
  }
  // With 10 m to go and a budget of 2, this covers 0.2 of the offset.
  transform.SetPosition(from + offset * (budget / distance));
  budget = 0.0f;
  return false;
}

float GroundDistance(glm::vec3 a, glm::vec3 b) noexcept { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace platform
