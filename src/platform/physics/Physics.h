#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// The running engine's physics world, reached from game code. Without a running engine every
// query misses.
class Physics {
 public:
  Physics() = delete;

  // Layer 2 is left out of ray casts unless a mask names it.
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = ~0;

  // The nearest volume along the ray (origin, m; direction, any length) within maxDistance (m)
  // whose object's layer is in layerMask; trigger volumes count unless told otherwise.
  [[nodiscard]] static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                                         float maxDistance = mathf::kInfinity,
                                                         int layerMask = kDefaultRaycastLayers,
                                                         QueryTriggers triggers = QueryTriggers::Collide);
  [[nodiscard]] static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = mathf::kInfinity,
                                                         int layerMask = kDefaultRaycastLayers,
                                                         QueryTriggers triggers = QueryTriggers::Collide);
  // Every such volume, nearest first.
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                          float maxDistance = mathf::kInfinity,
                                                          int layerMask = kDefaultRaycastLayers,
                                                          QueryTriggers triggers = QueryTriggers::Collide);
  // The two volumes pass through each other while `ignore` holds.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreCollision(const Collider& a, const Collider& b);
  // Placements, shapes and settings changed by code reach ray casts now rather than at the next step.
  static void SyncTransforms();
  [[nodiscard]] static glm::vec3 gravity();
  static void SetGravity(glm::vec3 gravity);
};

}  // namespace platform
