#pragma once

#include <filesystem>

#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuilder.h"

namespace platform {

// Baked surfaces kept in files, so that a scene whose walkable geometry has not changed loads its
// surface instead of baking it again. A file is named by a hash of what the bake reads (the boxes
// and the settings) and holds that input in full: a file whose input differs from the scene's is
// stale and is never used. The tiles are Detour's own data, added back in the order they were
// baked, so a loaded surface answers every query exactly as the bake it was stored from.
class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

  // The stored surface for this input; null when there is none or it is stale or unreadable.
  [[nodiscard]] NavMeshPtr Load(const NavGeometry& geometry, const NavBakeSettings& settings) const;
  // Stores a surface baked from this input; false (and nothing half written) when it cannot.
  bool Store(const NavGeometry& geometry, const NavBakeSettings& settings, const dtNavMesh& mesh) const;

  [[nodiscard]] const std::filesystem::path& directory() const noexcept { return directory_; }
  // The file that holds the surface baked from this input.
  [[nodiscard]] std::filesystem::path FileFor(const NavGeometry& geometry, const NavBakeSettings& settings) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace platform
