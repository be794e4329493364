#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// A polyline through world points (paths, beams). A disabled line is not drawn.
class LineRenderer : public Component {
 public:
  static void Register(Registry& registry);

  // A line holds at most this many points; a larger count is refused with a log line.
  static constexpr int kMaxPositions = 65536;

  [[nodiscard]] int positionCount() const noexcept { return static_cast<int>(positions.size()); }
  // Keeps the first points, adds new ones at the origin; a negative count empties the line and one
  // above kMaxPositions changes nothing.
  void SetPositionCount(int count);
  // An index outside the line is reported in the log and changes nothing.
  void SetPosition(int index, glm::vec3 position);
  // An index outside the line is reported in the log and reads as the origin.
  [[nodiscard]] glm::vec3 GetPosition(int index) const;

  std::vector<glm::vec3> positions;  // world units
};

}  // namespace platform
