#pragma once

#include <glm/glm.hpp>

namespace platform {
class Registry;
}

namespace Kestrel {

// Helpers of the menu framework that do not belong to any component.
class KesTools {
 public:
  static void Register(platform::Registry& registry);

  // Searches that GetPointOnNavMesh gives up after: the radius then exceeds the first by
  // 9900 m, farther than any scene reaches.
  static constexpr int kMaxAttempts = 100;
  static constexpr float kRadiusStep = 100.0f;  // m added to the search radius after a miss

  // The navigation-surface point nearest to `from` (all area types), searched within `distance`
  // (m) and then within radii growing by kRadiusStep until one is found. Without a surface, or
  // when kMaxAttempts searches find nothing, `from` itself: a path from there is invalid, which
  // callers already handle as "no path".
  [[nodiscard]] static glm::vec3 GetPointOnNavMesh(glm::vec3 from, float distance);
};

}  // namespace Kestrel
