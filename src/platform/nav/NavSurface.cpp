/*
 * Answers point and path queries on a baked Detour mesh. SamplePosition and Snap both go through
 * FindNearest, where Detour gathers the polygons around a box and NearestPoint keeps the closest
 * point that passes the caller's own test. CalculatePath snaps both ends, asks Detour for a chain
 * of polygons and pulls it straight into corners. These queries share one dtNavMeshQuery and its
 * search nodes, so they must not overlap.
 */
#include "platform/nav/NavSurface.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <DetourCommon.h>

namespace platform {

namespace {

constexpr int kQueryNodes = 8192;     // search nodes for one path query
// A route through more polygons is cut at this length; its last polygon is then not the goal's, so
// CalculatePath reports it as Partial.
constexpr int kMaxPathPolygons = 4096;

// Keeps the point of the visited polygons nearest to a centre by straight-line distance, among
// the points that pass `within` (offset from the centre).
template <class Within>
class NearestPoint final : public dtPolyQuery {
 public:
  NearestPoint(const dtNavMeshQuery& query, const float* center, Within within)
      : query_(query), center_(center), within_(within) {}

  // Detour may call this several times in one search, so the best point so far is kept in members.
  // Of two equally near points the first stays.
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      bool over = false;
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, &over))) continue;
      const glm::vec3 offset(closest[0] - center_[0], closest[1] - center_[1], closest[2] - center_[2]);
      const float distanceSquared = glm::dot(offset, offset);
      if (distanceSquared < bestDistanceSquared_ && within_(offset)) {
        bestDistanceSquared_ = distanceSquared;
        best_ = {refs[i], glm::vec3(closest[0], closest[1], closest[2])};
      }
    }
  }

  [[nodiscard]] std::optional<NavSurfacePoint> best() const {
    // Zero is Detour's null reference, so here it means that no point passed.
    if (best_.polygon == 0) return std::nullopt;
    return best_;
  }

 private:
  const dtNavMeshQuery& query_;
  const float* center_;
  Within within_;
  float bestDistanceSquared_ = std::numeric_limits<float>::infinity();
  NavSurfacePoint best_;
};

template <class Within>
std::optional<NavSurfacePoint> FindNearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 p,
                                           const float* halfExtents, Within within) {
  const float center[3] = {p.x, p.y, p.z};
  NearestPoint<Within> nearest(query, center, within);
  // Detour selects by overlap of bounds, so a polygon can be visited though its nearest point lies
  // outside the box; the caller's test decides exactly.
  query.queryPolygons(center, halfExtents, &filter, &nearest);
  return nearest.best();
}

}  // namespace

void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const noexcept { dtFreeNavMeshQuery(query); }

NavSurface::NavSurface(NavMeshPtr mesh) : mesh_(std::move(mesh)), query_(dtAllocNavMeshQuery()) {
  if (!mesh_ || !query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)))
    throw std::runtime_error("navigation surface: the query could not be set up");
}

// Members are destroyed in reverse order, so the query goes before the mesh it points to.
NavSurface::~NavSurface() = default;

std::optional<NavHit> NavSurface::SamplePosition(glm::vec3 p, float maxDistance) const {
  // Written as a negated comparison so that NaN is refused along with negative distances; zero is
  // allowed.
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  const float halfExtents[3] = {maxDistance, maxDistance, maxDistance};
  // The search box reaches past the radius at its corners: with maxDistance 2, an offset of (2, 0,
  // 2) is inside the box, but its squared length 8 exceeds the limit 4.
  const float limit = maxDistance * maxDistance;
  const std::optional<NavSurfacePoint> point = FindNearest(
      *query_, filter_, p, halfExtents, [limit](glm::vec3 offset) { return glm::dot(offset, offset) <= limit; });
  if (!point) return std::nullopt;
  return NavHit{point->position, glm::distance(point->position, p)};
}

std::optional<NavSurfacePoint> NavSurface::Snap(glm::vec3 p) const {
  return FindNearest(*query_, filter_, p, kSnapHalfExtents, [](glm::vec3 offset) {
    return std::abs(offset.x) <= kSnapHalfExtents[0] && std::abs(offset.y) <= kSnapHalfExtents[1] &&
           std::abs(offset.z) <= kSnapHalfExtents[2];
  });
}

NavPath NavSurface::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  NavPath path;
  const std::optional<NavSurfacePoint> start = Snap(from);
  const std::optional<NavSurfacePoint> goal = Snap(to);
  if (!start || !goal) return path;
  const float startPos[3] = {start->position.x, start->position.y, start->position.z};
  float endPos[3] = {goal->position.x, goal->position.y, goal->position.z};
  std::vector<dtPolyRef> polygons(kMaxPathPolygons);
  int polygonCount = 0;
  if (dtStatusFailed(query_->findPath(start->polygon, goal->polygon, startPos, endPos, &filter_, polygons.data(),
                                      &polygonCount, kMaxPathPolygons)) ||
      polygonCount == 0)
    return path;
  // Detour also succeeds when the goal cannot be reached, returning the way to the polygon nearest
  // it, so the last polygon tells the two cases apart.
  const bool reachesGoal = polygons[static_cast<std::size_t>(polygonCount - 1)] == goal->polygon;
  if (!reachesGoal) {
    float nearest[3];
    bool over = false;
    if (dtStatusFailed(query_->closestPointOnPoly(polygons[static_cast<std::size_t>(polygonCount - 1)], endPos,
                                                  nearest, &over)))
      return path;
    dtVcopy(endPos, nearest);
  }
  // At most one corner per crossed edge plus both ends: 3 polygons in a row share 2 edges and give
  // up to 4 corners.
  std::vector<float> corners(static_cast<std::size_t>(polygonCount + 1) * 3);
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(startPos, endPos, polygons.data(), polygonCount, corners.data(), nullptr,
                                              nullptr, &cornerCount, polygonCount + 1)))
    return path;
  path.corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[static_cast<std::size_t>(i) * 3], corners[static_cast<std::size_t>(i) * 3 + 1],
                              corners[static_cast<std::size_t>(i) * 3 + 2]);
  // Set last, so each earlier return hands back Invalid without corners.
  path.status = reachesGoal ? NavPathStatus::Complete : NavPathStatus::Partial;
  return path;
}

}  // namespace platform
