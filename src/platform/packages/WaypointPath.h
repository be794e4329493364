#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A path for the path follower: the object's direct children are its points, in child order,
// read afresh every time so that points may move, be added or be reordered.
class WaypointPath final : public Component {
 public:
  static void Register(Registry& registry);

  [[nodiscard]] int PointCount() const;
  // World position of point `index`, clamped to 0 .. PointCount() - 1; a path without points gives
  // its own position.
  [[nodiscard]] glm::vec3 PointPosition(int index) const;
};

}  // namespace platform
