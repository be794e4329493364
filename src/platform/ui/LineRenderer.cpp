/*
 * Checks counts and indices before touching the points. A refused call logs the object's path and
 * leaves the line as it was, so callers get no error back. The points are also a public,
 * registered field, and writes made through it do not pass these checks.
 */
#include "platform/ui/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace platform {

void LineRenderer::Register(Registry& registry) {
  registry.Component<LineRenderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Method("SetPositionCount", &LineRenderer::SetPositionCount)
      .Method("SetPosition", &LineRenderer::SetPosition);
}

void LineRenderer::SetPositionCount(int count) {
  if (count > kMaxPositions) {
    Debug::LogErrorf("{}: LineRenderer.SetPositionCount {} is more than the {} positions a line can hold",
                     gameObject().Path(), count, kMaxPositions);
    return;
  }
  // Negative counts become 0 before the cast, since -1 as std::size_t would ask for an enormous
  // vector.
  positions.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  // An empty line refuses every index, and its message then reads 0..-1.
  if (index < 0 || index >= positionCount()) {
    Debug::LogErrorf("{}: LineRenderer.SetPosition index {} outside 0..{}", gameObject().Path(), index,
                     positionCount() - 1);
    return;
  }
  positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogErrorf("{}: LineRenderer.GetPosition index {} outside 0..{}", gameObject().Path(), index,
                     positionCount() - 1);
    return glm::vec3(0.0f);
  }
  return positions[static_cast<std::size_t>(index)];
}

}  // namespace platform
