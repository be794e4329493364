#pragma once

#include <glm/glm.hpp>

namespace platform {

class Transform;

// Moves `transform` straight toward `target`, spending at most `budget` metres, and turns it
// about the vertical axis to face the way it moved. True on arrival, with the unused distance
// left in `budget`; false (budget spent) while the target is still ahead.
bool MoveToward(Transform& transform, glm::vec3 target, float& budget);

// Distance between two points seen from above (heights ignored), m.
[[nodiscard]] float GroundDistance(glm::vec3 a, glm::vec3 b) noexcept;

}  // namespace platform
