#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace platform {
class LineRenderer;
class Registry;
}  // namespace platform

namespace Kestrel {

// The path drawer: a line along the navigation surface between two points, drawn by the
// scene's line renderer. A plain record held by the HUD navigator.
struct Navigator {
  static void Register(platform::Registry& registry);

  static constexpr float kLineLift = 1.0f;     // m above the start that every corner is drawn at
  static constexpr float kSnapRadius = 20.0f;  // m, first radius of the search for a surface point

  platform::Ref<platform::LineRenderer> lineRenderer;  // optional: without it only wayPoint is kept
  std::vector<glm::vec3> wayPoint;                     // the corners of the last path drawn

  // Rebuilds wayPoint as the corners of a surface path from `from` to `to`, lifted to
  // from.y + kLineLift. When no path starts at `from` the line begins at `from` itself and the
  // path is sought from the surface point nearest it, then also to the one nearest `to`; without
  // any path the line is `from` alone. The renderer gets the points in order.
  void DoUpdate(glm::vec3 from, glm::vec3 to);
  // Empties the line (no target to lead to).
  void Clear();

 private:
  void Show();
};

}  // namespace Kestrel
