/*
 * Keeps baked meshes on disk, keyed by everything that went into the bake. The input is flattened
 * to bytes; their hash names the file, and the bytes themselves are stored in it to be compared on
 * loading. A file holds the magic, the input's size and bytes, the mesh parameters, the tile
 * count, and then each tile's size and data. Load must read in exactly the order Store writes, and
 * returns null at the first thing that does not match.
 */
#include "platform/nav/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Bumped whenever the file layout or the bake itself changes, so older files read as stale.
constexpr char kMagic[8] = {'P', 'R', 'N', 'A', 'V', 'M', '0', '1'};

// Copies the value's memory as it is, in the machine's own byte order, so T must be trivially
// copyable.
template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Everything the bake reads, as bytes: the settings, then every box's corners.
std::string InputOf(const NavGeometry& geometry, const NavBakeSettings& settings) {
  std::string bytes;
  Append(bytes, settings.cellSize);
  Append(bytes, settings.cellHeight);
  Append(bytes, settings.agentRadius);
  Append(bytes, settings.agentHeight);
  Append(bytes, settings.agentMaxClimb);
  Append(bytes, settings.agentMaxSlope);
  Append(bytes, settings.tileSize);
  for (const auto* boxes : {&geometry.walkables, &geometry.obstacles}) {
    // The counts mark where one list ends, so a box moved from walkables to obstacles gives
    // different bytes. One walkable box and no obstacles make 28 + 8 + 96 + 8 = 140 bytes.
    Append(bytes, static_cast<std::uint64_t>(boxes->size()));
    for (const NavBox& box : *boxes)
      for (const glm::vec3& corner : box.corners) {
        Append(bytes, corner.x);
        Append(bytes, corner.y);
        Append(bytes, corner.z);
      }
  }
  return bytes;
}

// The 64-bit FNV-1a hash. It only picks the file name; two inputs sharing a hash are told apart by
// the stored input.
std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// False also when the file ends before the whole value was read.
template <class T>
bool Read(std::istream& in, T& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof(value)));
}

}  // namespace

std::filesystem::path NavMeshCache::FileFor(const NavGeometry& geometry, const NavBakeSettings& settings) const {
  return directory_ / fmt::format("{:016x}.navmesh", Fnv1a(InputOf(geometry, settings)));
}

NavMeshPtr NavMeshCache::Load(const NavGeometry& geometry, const NavBakeSettings& settings) const {
  std::ifstream in(FileFor(geometry, settings), std::ios::binary);
  if (!in) return nullptr;
  char magic[sizeof(kMagic)];
  std::uint64_t inputSize = 0;
  if (!in.read(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 || !Read(in, inputSize))
    return nullptr;
  const std::string input = InputOf(geometry, settings);
  // Compared before the input is read, so a size from a damaged file never decides an allocation.
  if (inputSize != input.size()) return nullptr;
  std::string stored(input.size(), '\0');
  if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size())) || stored != input) return nullptr;
  dtNavMeshParams params{};
  std::uint32_t tiles = 0;
  if (!Read(in, params) || !Read(in, tiles)) return nullptr;
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) return nullptr;
  for (std::uint32_t i = 0; i < tiles; ++i) {
    std::int32_t size = 0;
    if (!Read(in, size) || size <= 0) return nullptr;
    // Taken from Detour's allocator because the mesh will release the tile with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
    if (!data) return nullptr;
    if (!in.read(reinterpret_cast<char*>(data), size) ||
        dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      // The mesh takes ownership only when addTile succeeds, so this block is freed here; tiles
      // added earlier go with the mesh.
      dtFree(data);
      return nullptr;
    }
  }
  return mesh;
}

bool NavMeshCache::Store(const NavGeometry& geometry, const NavBakeSettings& settings, const dtNavMesh& mesh) const {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) return false;
  const std::string input = InputOf(geometry, settings);
  std::string bytes(kMagic, sizeof(kMagic));
  Append(bytes, static_cast<std::uint64_t>(input.size()));
  bytes += input;
  Append(bytes, *mesh.getParams());
  std::vector<const dtMeshTile*> tiles;
  // Slots without a tile have no header and are skipped, so the count written below matches the
  // tiles that follow.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header && tile->dataSize > 0) tiles.push_back(tile);
  Append(bytes, static_cast<std::uint32_t>(tiles.size()));
  for (const dtMeshTile* tile : tiles) {
    Append(bytes, static_cast<std::int32_t>(tile->dataSize));
    bytes.append(reinterpret_cast<const char*>(tile->data), static_cast<std::size_t>(tile->dataSize));
  }
  // Written aside and renamed into place, so a reader never sees half a file.
  const std::filesystem::path file = FileFor(geometry, settings);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The inner scope closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

}  // namespace platform
