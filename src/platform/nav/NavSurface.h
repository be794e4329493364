#pragma once

#include <memory>
#include <optional>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavPath.h"

namespace platform {

// A polygon of the surface and a point on it.
struct NavSurfacePoint {
  dtPolyRef polygon = 0;
  glm::vec3 position{0.0f};
};

// A baked navigation surface and the queries over it (all area types).
class NavSurface {
 public:
  // Path ends, agents and destinations are matched to the surface within this box around them
  // (half sizes, m).
  static constexpr float kSnapHalfExtents[3] = {1.0f, 2.0f, 1.0f};

  explicit NavSurface(NavMeshPtr mesh);
  ~NavSurface();
  NavSurface(const NavSurface&) = delete;
  NavSurface& operator=(const NavSurface&) = delete;

  // The surface point nearest to p, when one lies within maxDistance (m, straight-line).
  [[nodiscard]] std::optional<NavHit> SamplePosition(glm::vec3 p, float maxDistance) const;
  // The path from `from` to `to`: Complete when it reaches `to`, Partial when it ends at the
  // reachable point nearest to it, Invalid (no corners) when an end is not on the surface.
  [[nodiscard]] NavPath CalculatePath(glm::vec3 from, glm::vec3 to) const;
  // The surface point nearest to p (straight-line) inside the box p ± kSnapHalfExtents.
  [[nodiscard]] std::optional<NavSurfacePoint> Snap(glm::vec3 p) const;

  [[nodiscard]] dtNavMesh& mesh() const noexcept { return *mesh_; }
  [[nodiscard]] const dtQueryFilter& filter() const noexcept { return filter_; }
  // Queries through this object reuse its search nodes: one caller at a time.
  [[nodiscard]] dtNavMeshQuery& query() const noexcept { return *query_; }

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const noexcept;
  };

  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  dtQueryFilter filter_;
};

}  // namespace platform
