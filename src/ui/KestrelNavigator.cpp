/*
 * Turns two positions into a line over the navigation surface. DoUpdate rebuilds wayPoint through
 * up to three path queries, moving first the start and then also the end onto the surface, and
 * Show copies the result to the renderer.
 */
#include "ui/KestrelNavigator.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavSystem.h"
#include "platform/ui/LineRenderer.h"
#include "util/KesTools.h"

namespace Kestrel {

namespace {

// Appends the corners of a surface path, lifted to `height`; false when there is no path.
bool AppendPath(std::vector<glm::vec3>& points, glm::vec3 from, glm::vec3 to, float height) {
  const platform::NavSystem* nav = platform::Engine::Instance().GetSystem<platform::NavSystem>();
  if (!nav) return false;
  const platform::NavPath path = nav->CalculatePath(from, to);
  // A failed query appends nothing, so DoUpdate can try again on the same list.
  if (path.status == platform::NavPathStatus::Invalid) return false;
  for (glm::vec3 corner : path.corners) points.push_back({corner.x, height, corner.z});
  return true;
}

}  // namespace

void Navigator::Register(platform::Registry& r) {
  r.Record<Navigator>("Kestrel::Navigator")
      .Field("lineRenderer", &Navigator::lineRenderer)
      .Field("wayPoint", &Navigator::wayPoint);
}

void Navigator::DoUpdate(glm::vec3 from, glm::vec3 to) {
  wayPoint.clear();
  // A start at y = 2 puts the path corners at y = 3, whatever the ground height beneath them.
  const float height = from.y + kLineLift;
  if (!AppendPath(wayPoint, from, to, height)) {
    wayPoint.push_back(from);
    const glm::vec3 fromOnSurface = KesTools::GetPointOnNavMesh(from, kSnapRadius);
    if (!AppendPath(wayPoint, fromOnSurface, to, height))
      AppendPath(wayPoint, fromOnSurface, KesTools::GetPointOnNavMesh(to, kSnapRadius), height);
  }
  Show();
}

void Navigator::Clear() {
  wayPoint.clear();
  Show();
}

void Navigator::Show() {
  platform::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  // The count is set before the points are written; a count of 0 empties the line.
  line->SetPositionCount(static_cast<int>(wayPoint.size()));
  for (std::size_t i = 0; i < wayPoint.size(); ++i) line->SetPosition(static_cast<int>(i), wayPoint[i]);
}

}  // namespace Kestrel
