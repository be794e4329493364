/*
 * Bakes box geometry into a tiled Detour mesh. BuildNavMesh checks the input and hands it to a
 * TiledBake, which works out the bounds, the shared Recast configuration and the tile grid, then
 * builds the tiles one by one. For each tile the boxes near it become triangles, then voxels, then
 * regions, contours and polygons, and the encoded result is added to the mesh. Obstacles take part
 * twice: as solid voxels and as footprints cut from the walkable area. A tile that yields nothing
 * is left out, and the bake fails only when no tile was added.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {

// Defined here because the header only forward-declares dtNavMesh; the mesh comes from Detour's
// allocator and must go back to it.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const noexcept { dtFreeNavMesh(mesh); }

namespace {

// Detour's default query filter passes only polygons with at least one included flag, so a polygon
// with flags 0 cannot be used.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
constexpr int kMinRegionCells = 8 * 8;      // isolated patches smaller than this are dropped
constexpr int kMergeRegionCells = 20 * 20;  // patches smaller than this merge into neighbours
constexpr float kMaxEdgeLength = 12.0f;     // m, longest polygon edge along a wall
constexpr float kMaxEdgeError = 1.3f;       // cells, how far an outline may stray from the voxels
constexpr float kDetailSampleCells = 6.0f;  // height samples every this many cells
constexpr float kDetailErrorCells = 1.0f;   // cell heights the detail mesh may deviate
constexpr int kBorderExtraCells = 3;        // tiles overlap their neighbours by the radius and this
// Tile and polygon numbers share these bits, so more tiles means fewer polygons in each. The other
// 10 bits hold the salt, and Detour refuses to initialise a mesh with fewer.
constexpr int kRefBits = 22;                // tile and polygon bits of a 32-bit reference
// Leaves at least 22 - 14 = 8 bits for polygons, or 256 per tile.
constexpr int kMaxTileBits = 14;

// Takes the free function as a template argument, so the deleter holds no state and each Recast
// object is released on every early return.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const noexcept { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Recast's error reports go to the debug log.
class BuildContext final : public rcContext {
 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    // Warnings and progress messages are dropped. The length is passed on explicitly instead of
    // relying on a terminator.
    if (category == RC_LOG_ERROR)
      Debug::LogError(fmt::format("navigation bake: {}", std::string_view(message, static_cast<std::size_t>(length))));
  }
};

// The six faces of a NavBox as corner cycles; faces 2 and 3 lie across the box's y axis.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
constexpr int kLowFace = 2;
constexpr int kHighFace = 3;

// Triangles in Recast's layout (xyz floats, index triples, one area per triangle).
struct TriangleSoup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;

  [[nodiscard]] int vertexCount() const noexcept { return static_cast<int>(verts.size() / 3); }
  [[nodiscard]] int triangleCount() const noexcept { return static_cast<int>(tris.size() / 3); }

  // Adds the box's twelve triangles wound so their normals face out of the box.
  void AddBox(const NavBox& box) {
    // Must be read before the corners are appended: it turns corner numbers into indices of the
    // whole soup. For the second box base is 8, so its corner 3 is vertex 11.
    const int base = vertexCount();
    glm::vec3 center(0.0f);
    for (const glm::vec3& c : box.corners) {
      verts.insert(verts.end(), {c.x, c.y, c.z});
      center += c * 0.125f;
    }
    for (int f = 0; f < 6; ++f) {
      const int* face = kFaces[f];
      glm::vec3 faceCenter(0.0f);
      for (int k = 0; k < 4; ++k) faceCenter += box.corners[static_cast<std::size_t>(face[k])] * 0.25f;
      // Points from the box's centre to the face's centre, which tells outside from inside even if
      // the matrix mirrors the box.
      glm::vec3 outward = faceCenter - center;
      if (glm::dot(outward, outward) < 1e-12f)  // a flat box: its two large faces look up and down
        outward = glm::vec3(0.0f, f == kHighFace ? 1.0f : (f == kLowFace ? -1.0f : 0.0f), 0.0f);
      AddTriangle(box, base, face[0], face[1], face[2], outward);
      AddTriangle(box, base, face[0], face[2], face[3], outward);
    }
  }

 private:
  // Recast takes a triangle's normal from its winding, so a top face wound the wrong way would
  // look downward and not count as walkable. Swapping two corners reverses the normal.
  void AddTriangle(const NavBox& box, int base, int a, int b, int c, glm::vec3 outward) {
    const glm::vec3& va = box.corners[static_cast<std::size_t>(a)];
    const glm::vec3 normal = glm::cross(box.corners[static_cast<std::size_t>(b)] - va,
                                        box.corners[static_cast<std::size_t>(c)] - va);
    if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
    tris.insert(tris.end(), {base + a, base + b, base + c});
    // Triangles start unwalkable; only those passed to rcMarkWalkableTriangles later can change,
    // so obstacle triangles stay as they are.
    areas.push_back(RC_NULL_AREA);
  }
};

// The box's outline seen from above (convex hull of its corners in x/z), as Recast points.
std::vector<float> Footprint(const NavBox& box) {
  std::vector<glm::vec2> points;
  for (const glm::vec3& c : box.corners) points.emplace_back(c.x, c.z);
  // The hull is built in two sweeps over points sorted by x, then z (held in y here): one sweep
  // forward for one side, one back for the other.
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  // Positive when o, a, b turn counter-clockwise with x to the right and z up, zero when they lie
  // on a line. Dropping points at zero also removes duplicates: an upright box projects its eight
  // corners onto four points.
  auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Each sweep adds a point at most once, so twice the number of points is always room enough.
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // The backward sweep starts at the last point but one, since the last already ends the first
  // chain. The limit `lower` keeps it from removing points of that chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // The backward sweep ends on the starting point again, so the repeated last entry is cut off. An
  // upright box leaves four points, or twelve floats.
  hull.resize(k > 1 ? k - 1 : k);
  std::vector<float> out;
  for (glm::vec2 p : hull) out.insert(out.end(), {p.x, 0.0f, p.y});
  return out;
}

struct BoxBounds {
  glm::vec3 min;
  glm::vec3 max;
};

// Computed once per bake, in the same order as the boxes, so an index found in the bounds also
// selects the box.
[[nodiscard]] std::vector<BoxBounds> BoundsOf(const std::vector<NavBox>& boxes) {
  std::vector<BoxBounds> out;
  out.reserve(boxes.size());
  for (const NavBox& b : boxes) out.push_back({b.Min(), b.Max()});
  return out;
}

// Height is ignored, and boxes that merely touch the rectangle count as overlapping.
[[nodiscard]] bool OverlapsXZ(const BoxBounds& b, const float* min, const float* max) noexcept {
  return b.max.x >= min[0] && b.min.x <= max[0] && b.max.z >= min[2] && b.min.z <= max[2];
}

// One bake: the geometry, its bounds and the Recast configuration shared by every tile.
class TiledBake {
 public:
  // Needs at least one walkable box, because the bounds start from the first one.
  TiledBake(const NavGeometry& geometry, const NavBakeSettings& settings)
      : geometry_(geometry),
        settings_(settings),
        walkableBounds_(BoundsOf(geometry.walkables)),
        obstacleBounds_(BoundsOf(geometry.obstacles)) {
    min_ = walkableBounds_.front().min;
    max_ = walkableBounds_.front().max;
    for (const BoxBounds& b : walkableBounds_) {
      min_ = glm::min(min_, b.min);
      max_ = glm::max(max_, b.max);
    }
    // Obstacles widen only the height range. In x and z the grid covers just the walkable boxes,
    // as no surface can arise outside them.
    for (const BoxBounds& b : obstacleBounds_) {
      min_.y = std::min(min_.y, b.min.y);
      max_.y = std::max(max_.y, b.max.y);
    }
    ConfigureRecast();
    tileWorldSize_ = static_cast<float>(config_.tileSize) * config_.cs;
    // Rounded up so the last tile covers the remainder. With the default settings a tile is 128 *
    // 0.3 = 38.4 m wide, so 100 m needs 3 tiles. The minimum of 1 keeps a grid for boxes without
    // width.
    tilesX_ = std::max(1, static_cast<int>(std::ceil((max_.x - min_.x) / tileWorldSize_)));
    tilesZ_ = std::max(1, static_cast<int>(std::ceil((max_.z - min_.z) / tileWorldSize_)));
  }

  NavMeshPtr Run() {
    const int tileCount = tilesX_ * tilesZ_;
    // Finds the smallest power of two that holds all tiles. A 3 by 3 grid has 9 tiles, which takes
    // 4 bits and 16 slots, and leaves 18 bits or 262144 polygons per tile.
    int tileBits = 0;
    while ((1 << tileBits) < tileCount) ++tileBits;
    if (tileBits > kMaxTileBits) {
      Debug::LogErrorf("navigation bake: {} tiles exceed the limit of {}; use larger tiles", tileCount,
                       1 << kMaxTileBits);
      return nullptr;
    }
    maxPolysPerTile_ = 1 << (kRefBits - tileBits);
    NavMeshPtr mesh(dtAllocNavMesh());
    dtNavMeshParams params{};
    // The origin and tile size must match those AddTile uses, or Detour would look up positions in
    // the wrong tile.
    params.orig[0] = min_.x;
    params.orig[1] = min_.y;
    params.orig[2] = min_.z;
    params.tileWidth = tileWorldSize_;
    params.tileHeight = tileWorldSize_;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = maxPolysPerTile_;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
      Debug::LogError("navigation bake: the navigation mesh could not be created");
      return nullptr;
    }
    int tilesAdded = 0;
    for (int z = 0; z < tilesZ_; ++z)
      for (int x = 0; x < tilesX_; ++x) tilesAdded += AddTile(*mesh, x, z) ? 1 : 0;
    if (tilesAdded == 0) return nullptr;
    return mesh;
  }

 private:
  void ConfigureRecast() {
    config_ = rcConfig{};
    config_.cs = settings_.cellSize;
    config_.ch = settings_.cellHeight;
    config_.walkableSlopeAngle = settings_.agentMaxSlope;
    // Rounding errs on the strict side: headroom and radius go up, climb goes down. A radius of
    // 0.5 m with 0.3 m cells becomes 2 cells, or 0.6 m.
    config_.walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / config_.ch));
    config_.walkableClimb = static_cast<int>(std::floor(settings_.agentMaxClimb / config_.ch));
    config_.walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / config_.cs));
    config_.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config_.cs);
    config_.maxSimplificationError = kMaxEdgeError;
    config_.minRegionArea = kMinRegionCells;
    config_.mergeRegionArea = kMergeRegionCells;
    config_.maxVertsPerPoly = kMaxVertsPerPoly;
    config_.tileSize = std::max(8, settings_.tileSize);
    // The margin lets erosion and region building see the geometry beyond the tile's edge, so an
    // edge between tiles is not taken for a wall. With default settings it is 2 + 3 = 5 cells,
    // making the grid 138 cells wide.
    config_.borderSize = config_.walkableRadius + kBorderExtraCells;
    config_.width = config_.tileSize + config_.borderSize * 2;
    config_.height = config_.width;
    config_.detailSampleDist = config_.cs * kDetailSampleCells;
    config_.detailSampleMaxError = config_.ch * kDetailErrorCells;
  }

  // Builds tile (x, z) and adds it to the mesh; false when the tile holds no walkable polygon.
  bool AddTile(dtNavMesh& mesh, int x, int z) {
    // A copy, because the bounds differ from tile to tile while the rest is shared.
    rcConfig cfg = config_;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The tile's own square grown by the border on each side. With default settings tile 1 reaches
    // from 38.4 - 1.5 = 36.9 m to 76.8 + 1.5 = 78.3 m past the minimum.
    cfg.bmin[0] = min_.x + static_cast<float>(x) * tileWorldSize_ - border;
    cfg.bmin[1] = min_.y;
    cfg.bmin[2] = min_.z + static_cast<float>(z) * tileWorldSize_ - border;
    cfg.bmax[0] = min_.x + static_cast<float>(x + 1) * tileWorldSize_ + border;
    cfg.bmax[1] = max_.y;
    cfg.bmax[2] = min_.z + static_cast<float>(z + 1) * tileWorldSize_ + border;

    TriangleSoup walkable;
    for (std::size_t i = 0; i < walkableBounds_.size(); ++i)
      if (OverlapsXZ(walkableBounds_[i], cfg.bmin, cfg.bmax)) walkable.AddBox(geometry_.walkables[i]);
    if (walkable.triangleCount() == 0) return false;
    TriangleSoup solid;
    // Remembers which obstacles reach this tile, for the carving that has to wait until the
    // compact heightfield exists.
    std::vector<std::size_t> carved;
    for (std::size_t i = 0; i < obstacleBounds_.size(); ++i)
      if (OverlapsXZ(obstacleBounds_[i], cfg.bmin, cfg.bmax)) {
        solid.AddBox(geometry_.obstacles[i]);
        carved.push_back(i);
      }

    HeightfieldPtr heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context_, *heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                             cfg.cs, cfg.ch))
      return false;
    // Only the walkable soup is marked by slope; the obstacles' triangles keep the null area, so
    // their tops do not become floor.
    rcMarkWalkableTriangles(&context_, cfg.walkableSlopeAngle, walkable.verts.data(), walkable.vertexCount(),
                            walkable.tris.data(), walkable.triangleCount(), walkable.areas.data());
    if (!Rasterize(walkable, *heightfield, cfg) || !Rasterize(solid, *heightfield, cfg)) return false;
    // This filter can make spans walkable again, so it runs before the two that only take
    // walkability away.
    rcFilterLowHangingWalkableObstacles(&context_, cfg.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context_, cfg.walkableHeight, cfg.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context_, cfg.walkableHeight, *heightfield);

    CompactPtr compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context_, cfg.walkableHeight, cfg.walkableClimb, *heightfield, *compact))
      return false;
    // The compact form replaces it, so its memory is released before the remaining steps.
    heightfield.reset();
    // Carving comes before erosion so that the agent radius is also kept clear around each
    // footprint, and before the regions, which are built from what is still walkable.
    for (std::size_t i : carved) Carve(geometry_.obstacles[i], obstacleBounds_[i], *compact);
    if (!rcErodeWalkableArea(&context_, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&context_, *compact) ||
        !rcBuildRegions(&context_, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
      return false;

    ContoursPtr contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context_, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
      return false;
    // Nothing walkable is left here, which is a normal result and is not logged.
    if (contours->nconts == 0) return false;
    PolyMeshPtr polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context_, *contours, cfg.maxVertsPerPoly, *polys)) return false;
    DetailPtr detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context_, *polys, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail))
      return false;
    if (polys->npolys == 0) return false;
    // Polygon numbers beyond this limit would not fit in the bits left for them in a reference.
    if (polys->npolys > maxPolysPerTile_) {
      Debug::LogErrorf("navigation bake: tile ({}, {}) has {} polygons, more than {}", x, z, polys->npolys,
                       maxPolysPerTile_);
      return false;
    }
    return AddToMesh(mesh, x, z, *polys, *detail);
  }

  bool Rasterize(const TriangleSoup& soup, rcHeightfield& heightfield, const rcConfig& cfg) {
    // A tile without obstacles has an empty soup, which must not count as a failure.
    if (soup.triangleCount() == 0) return true;
    return rcRasterizeTriangles(&context_, soup.verts.data(), soup.vertexCount(), soup.tris.data(),
                                soup.areas.data(), soup.triangleCount(), heightfield, cfg.walkableClimb);
  }

  // Marks every floor within climbing height of the obstacle's volume unwalkable.
  void Carve(const NavBox& box, const BoxBounds& bounds, rcCompactHeightfield& compact) {
    const std::vector<float> outline = Footprint(box);
    // Fewer than three points enclose no area, as with a flat box seen edge-on.
    if (outline.size() < 9) return;
    rcMarkConvexPolyArea(&context_, outline.data(), static_cast<int>(outline.size() / 3),
                         bounds.min.y - settings_.agentMaxClimb, bounds.max.y + settings_.agentMaxClimb,
                         RC_NULL_AREA, compact);
  }

  bool AddToMesh(dtNavMesh& mesh, int x, int z, rcPolyMesh& polys, rcPolyMeshDetail& detail) {
    // Recast leaves the flags at zero and the caller has to fill them in.
    for (int i = 0; i < polys.npolys; ++i) polys.flags[i] = polys.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    // Recast lays a floor's surface up to one cell above it (a span is at least a cell thick) and
    // lifts detail vertices by one more cell. Dropping the detail vertices to the polygons' level
    // and everything by half a cell leaves the surface within half a cell of the floor.
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= config_.ch * 1.5f;
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.agentMaxClimb;
    params.tileX = x;
    // Detour's second tile axis runs along world z.
    params.tileY = z;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    // Polygon vertices are stored as cell counts from bmin, so moving the bounds moves them, while
    // detail vertices hold world heights and were lowered directly. With 0.1 m cells that is 0.05
    // m here and 0.15 m there.
    params.bmin[1] -= config_.ch * 0.5f;
    params.bmax[1] -= config_.ch * 0.5f;
    params.cs = config_.cs;
    params.ch = config_.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
      Debug::LogErrorf("navigation bake: tile ({}, {}) could not be encoded", x, z);
      return false;
    }
    // On success the mesh owns the data and frees it with the tile; on failure ownership stays
    // here, hence the dtFree.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      Debug::LogErrorf("navigation bake: tile ({}, {}) could not be added", x, z);
      return false;
    }
    return true;
  }

  // Held by reference, so both must outlive the bake; BuildNavMesh runs it within a single
  // expression.
  const NavGeometry& geometry_;
  const NavBakeSettings& settings_;
  std::vector<BoxBounds> walkableBounds_;
  std::vector<BoxBounds> obstacleBounds_;
  glm::vec3 min_{0.0f};
  glm::vec3 max_{0.0f};
  rcConfig config_{};
  float tileWorldSize_ = 0.0f;
  int tilesX_ = 0;
  int tilesZ_ = 0;
  // Set by Run before the first AddTile, which checks against it.
  int maxPolysPerTile_ = 0;
  BuildContext context_;
};

}  // namespace

NavMeshPtr BuildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings) {
  // Written as a negated conjunction so that NaN, for which every comparison is false, is rejected
  // as well.
  if (!(settings.cellSize > 0.0f && settings.cellHeight > 0.0f && settings.agentRadius > 0.0f &&
        settings.agentHeight > 0.0f && settings.agentMaxClimb >= 0.0f)) {
    Debug::LogError("navigation bake: cell sizes, agent radius and height must be positive");
    return nullptr;
  }
  // TiledBake reads the first walkable box unconditionally, so an empty list has to stop here.
  if (geometry.walkables.empty()) return nullptr;
  return TiledBake(geometry, settings).Run();
}

}  // namespace platform
