#pragma once

#include <memory>

#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"

class dtNavMesh;

namespace platform {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const noexcept;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Bakes a tiled Detour mesh with Recast: walkable boxes are rasterised (their steep and downward
// faces solid), obstacles are rasterised solid and their footprints carved out, then the walkable
// area is shrunk by the agent radius. Null when nothing walkable remains; failed build steps are
// logged.
[[nodiscard]] NavMeshPtr BuildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace platform
