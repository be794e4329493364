/*
 * Snaps a point to the navigation surface by widening the search until a sample hits.
 */
#include "util/KesTools.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavSystem.h"

namespace Kestrel {

void KesTools::Register(platform::Registry& r) {
  r.Class<KesTools>("Kestrel::KesTools").StaticMethod("GetPointOnNavMesh", &KesTools::GetPointOnNavMesh);
}

glm::vec3 KesTools::GetPointOnNavMesh(glm::vec3 from, float distance) {
  const platform::NavSystem* nav = platform::Engine::Instance().GetSystem<platform::NavSystem>();
  if (!nav || !nav->hasSurface()) return from;
  // A distance of 5 searches radii 5, 105, 205 and so on, up to 9905 on the hundredth try.
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt, distance += kRadiusStep)
    if (const auto hit = nav->SamplePosition(from, distance)) return hit->position;
  return from;
}

}  // namespace Kestrel
