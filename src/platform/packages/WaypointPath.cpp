/*
 * Answers point queries straight from the child transforms, with out-of-range indices held to the
 * ends.
 */
#include "platform/packages/WaypointPath.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace platform {

void WaypointPath::Register(Registry& registry) {
  registry.Component<WaypointPath>("WaypointPath")
      .Method("PointCount", &WaypointPath::PointCount)
      .Method("PointPosition", &WaypointPath::PointPosition);
}

int WaypointPath::PointCount() const { return transform().childCount(); }

glm::vec3 WaypointPath::PointPosition(int index) const {
  const int count = PointCount();
  // Tested first because clamping needs an upper bound of at least 0; with three points, index 5
  // gives point 2 and -1 gives point 0.
  if (count == 0) return transform().position();
  return transform().GetChild(std::clamp(index, 0, count - 1))->position();
}

}  // namespace platform
