#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/RayMeeting.h"

namespace platform {

struct BodyEntry;
struct ObjectTag;
struct VolumeEntry;

// Which volumes a ray may hit.
struct RayFilter {
  int layerMask = ~0;  // bit n: layer n
  bool triggers = true;
  const BodyEntry* ignoredBody = nullptr;  // its parts and riders are passed through

  [[nodiscard]] bool Accepts(const ObjectTag& tag) const noexcept;
  [[nodiscard]] bool Accepts(const VolumeEntry& volume) const noexcept;
};

// Keeps the nearest accepted volume.
class NearestVolumeRay final : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestVolumeRay(const RayFilter& filter);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  [[nodiscard]] const RayMeeting& nearest() const noexcept { return nearest_; }

 private:
  RayFilter filter_;
  RayMeeting nearest_;
};

// Keeps every accepted volume.
class EveryVolumeRay final : public btCollisionWorld::RayResultCallback {
 public:
  explicit EveryVolumeRay(const RayFilter& filter);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  [[nodiscard]] std::vector<RayMeeting>& meetings() noexcept { return meetings_; }

 private:
  RayFilter filter_;
  std::vector<RayMeeting> meetings_;
};

}  // namespace platform
