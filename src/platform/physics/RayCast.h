#pragma once

#include <vector>

#include <btBulletCollisionCommon.h>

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

// A ray through the world's broadphase. Boxes, balls and capsules are met in closed form, exact
// to float precision whatever their size (Bullet's own iterative test drifts by millimetres on
// large boxes, or misses them); other shapes go through Bullet's test. A ray that starts inside a
// solid does not meet it.
class RayCast final : public btBroadphaseRayCallback {
 public:
  enum class Keep { Nearest, Every };

  RayCast(const btVector3& from, const btVector3& to, const RayFilter& filter, Keep keep);

  void Run(btCollisionWorld& world);
  bool process(const btBroadphaseProxy* proxy) override;

  // The nearest meeting, or every one in the order found.
  [[nodiscard]] std::vector<RayMeeting>& meetings() noexcept { return meetings_; }

 private:
  void TestShape(btCollisionObject& object, const ObjectTag& tag, const btCollisionShape& shape,
                 const btTransform& transform, int child);
  void Record(VolumeEntry* volume, float fraction, const btVector3& normal);

  btVector3 from_;
  btVector3 to_;
  RayFilter filter_;
  Keep keep_;
  float limit_ = 1.0f;  // no meeting beyond this fraction counts
  std::vector<RayMeeting> meetings_;
};

}  // namespace platform
