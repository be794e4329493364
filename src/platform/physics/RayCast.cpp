/*
 * Casts one segment from from_ to to_ and gathers the volumes it meets. Run hands the object to
 * Bullet's broadphase, which calls process for candidate objects; process filters by tag,
 * TestShape picks a test by shape type and descends into compounds, and Record checks the layer
 * and stores the meeting. limit_ and the inherited m_lambda_max hold the same cut-off, one as a
 * fraction and one as a length, and must shrink together. They do so only in Nearest mode.
 */
#include "platform/physics/RayCast.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEntries.h"

namespace platform {

namespace {

// Compared with one path component in MeetBox but with a squared length in MeetCapsule, where it
// stands for a length of 1e-6.
constexpr float kParallel = 1e-12f;

// Where a ray from -> to (fraction 0 to 1) first meets a solid, with the solid's outward normal.
struct Meeting {
  float fraction = 0.0f;
  btVector3 normal{0.0f, 0.0f, 0.0f};
};

// A ball of `radius` at `center`, in the ray's space.
bool MeetBall(const btVector3& from, const btVector3& path, const btVector3& center, float radius, Meeting& out) {
  const btVector3 offset = from - center;
  // Zero or less means the ray starts on or inside the ball, which is no meeting.
  const float outside = offset.length2() - radius * radius;
  if (outside <= 0.0f) return false;
  const float a = path.length2();
  const float b = offset.dot(path);
  const float discriminant = b * b - a * outside;
  if (a <= 0.0f || discriminant < 0.0f) return false;
  // Smaller root of a·t² + 2·b·t + outside = 0, the entry point. A path from z = -5 to 5 through a
  // unit ball at the origin gives a = 100, b = -50, outside = 24, so t = (50 - 10) / 100 = 0.4,
  // which is z = -1.
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t < 0.0f || t > 1.0f) return false;
  out = {t, (from + path * t - center).normalized()};
  return true;
}

// Works in the box's space, cutting the ray by the pair of faces on each axis: the box is entered
// at the latest near crossing and left at the earliest far one. With half extent 1 and a path from
// -5 to 5, that axis gives 0.4 and 0.6. The transform must hold no scale, since its basis also
// turns the normal back.
bool MeetBox(const btVector3& from, const btVector3& to, const btTransform& transform, const btVector3& half,
             Meeting& out) {
  const btTransform inverse = transform.inverse();
  const btVector3 a = inverse * from;
  const btVector3 path = inverse * to - a;
  float enter = -1.0f, exit = 2.0f;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(path[i]) < kParallel) {
      // A parallel ray never crosses these two faces, so it must already lie between them.
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    float near = (-half[i] - a[i]) / path[i];
    float far = (half[i] - a[i]) / path[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enterAxis = i;
      enterSign = path[i] > 0.0f ? -1.0f : 1.0f;
    }
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  // A start inside the box puts the entry behind the ray, at a negative fraction, and is dropped
  // here.
  if (enterAxis < 0 || enter < 0.0f || enter > 1.0f) return false;
  btVector3 normal(0.0f, 0.0f, 0.0f);
  normal[enterAxis] = enterSign;
  out = {enter, transform.getBasis() * normal};
  return true;
}

bool MeetCapsule(const btVector3& from, const btVector3& to, const btTransform& transform, const btCapsuleShape& capsule,
                 Meeting& out) {
  const btTransform inverse = transform.inverse();
  const btVector3 a = inverse * from;
  const btVector3 path = inverse * to - a;
  const int axis = capsule.getUpAxis();
  const float radius = capsule.getRadius();
  const float half = capsule.getHalfHeight();
  // Inside the capsule: no meeting.
  btVector3 onAxis(0.0f, 0.0f, 0.0f);
  // Nearest point of the core segment to the start; half leaves out the round caps.
  onAxis[axis] = std::clamp(a[axis], -half, half);
  if ((a - onAxis).length2() <= radius * radius) return false;

  bool met = false;
  // Fraction 2 lies past the ray's end, so the first real meeting replaces it.
  Meeting best{2.0f, {}};
  // The side of the cylinder between the caps.
  btVector3 flatStart = a, flatPath = path;
  // Dropping the axis component reduces the side to a circle test in the plane across the axis.
  flatStart[axis] = flatPath[axis] = 0.0f;
  const float qa = flatPath.length2();
  const float qb = flatStart.dot(flatPath);
  const float qc = flatStart.length2() - radius * radius;
  // A ray running along the axis can meet only the caps, and qa would be a divisor near zero.
  if (qa > kParallel && qb * qb - qa * qc >= 0.0f) {
    const float t = (-qb - std::sqrt(qb * qb - qa * qc)) / qa;
    const float height = a[axis] + path[axis] * t;
    if (t >= 0.0f && t <= 1.0f && height >= -half && height <= half) {
      btVector3 normal = flatStart + flatPath * t;
      best = {t, normal.normalized()};
      met = true;
    }
  }
  // Each cap is tested as a whole ball. Its half buried in the cylinder does no harm, because a
  // ray from outside meets the side first and the smaller fraction wins.
  for (const float end : {-half, half}) {
    btVector3 center(0.0f, 0.0f, 0.0f);
    center[axis] = end;
    Meeting cap;
    if (MeetBall(a, path, center, radius, cap) && cap.fraction < best.fraction) {
      best = cap;
      met = true;
    }
  }
  if (!met) return false;
  out = {best.fraction, transform.getBasis() * best.normal};
  return true;
}

// Bullet's own test of one shape, for the shapes without a closed form here.
struct SingleShapeRay final : btCollisionWorld::RayResultCallback {
  explicit SingleShapeRay(float limit) {
    // Starting from the caller's limit makes Bullet drop hits beyond it.
    m_closestHitFraction = limit;
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    // hasHit() looks at this pointer, so without it each hit would be reported as a miss.
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }
  btVector3 normal{0.0f, 0.0f, 0.0f};
};

// A tag without its own volume stands for a body, whose parts must be in the same order as the
// children of its compound shape. The child -1 of a lone shape finds no part.
[[nodiscard]] VolumeEntry* VolumeAt(const ObjectTag& tag, int child) {
  if (tag.volume) return tag.volume;
  if (!tag.body || child < 0 || child >= static_cast<int>(tag.body->parts.size())) return nullptr;
  return tag.body->parts[static_cast<std::size_t>(child)];
}

}  // namespace

bool RayFilter::Accepts(const ObjectTag& tag) const noexcept {
  if (tag.trigger && !triggers) return false;
  if (ignoredBody && tag.body == ignoredBody) return false;
  // A tag without a volume passes for now; Record checks the layer of the part that was met.
  return !tag.volume || Accepts(*tag.volume);
}

bool RayFilter::Accepts(const VolumeEntry& volume) const noexcept {
  // Mask 5 (binary 101) accepts layers 0 and 2. The layer must be 0 to 31 for the shift to be
  // defined.
  return ((static_cast<unsigned>(layerMask) >> volume.volume->gameObject().layer()) & 1u) != 0;
}

// Fills the base class fields that the broadphase reads for its box tests. The two ends must
// differ, as a zero vector has no direction.
RayCast::RayCast(const btVector3& from, const btVector3& to, const RayFilter& filter, Keep keep)
    : from_(from), to_(to), filter_(filter), keep_(keep) {
  const btVector3 direction = (to - from).normalized();
  for (int i = 0; i < 3; ++i) {
    m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
    m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
  }
  m_lambda_max = direction.dot(to - from);
}

// Nothing here resets limit_ or meetings_, so use a fresh RayCast for each ray.
void RayCast::Run(btCollisionWorld& world) { world.getBroadphase()->rayTest(from_, to_, *this); }

bool RayCast::process(const btBroadphaseProxy* proxy) {
  auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
  const ObjectTag& tag = TagOf(object);
  if (filter_.Accepts(tag)) TestShape(object, tag, *object.getCollisionShape(), object.getWorldTransform(), -1);
  return true;
}

void RayCast::TestShape(btCollisionObject& object, const ObjectTag& tag, const btCollisionShape& shape,
                        const btTransform& transform, int child) {
  Meeting meeting;
  bool met = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // Bullet stores box extents with the margin taken off; this getter adds it back.
      met = MeetBox(from_, to_, transform, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), meeting);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      met = MeetBall(from_, to_ - from_, transform.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius(),
                     meeting);
      break;
    case CAPSULE_SHAPE_PROXYTYPE:
      met = MeetCapsule(from_, to_, transform, static_cast<const btCapsuleShape&>(shape), meeting);
      break;
    case COMPOUND_SHAPE_PROXYTYPE: {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        TestShape(object, tag, *compound.getChildShape(i), transform * compound.getChildTransform(i), i);
      // Each child has already recorded its own meeting under its index.
      return;
    }
    case EMPTY_SHAPE_PROXYTYPE: return;
    default: {
      SingleShapeRay single(limit_);
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                      btTransform(btQuaternion::getIdentity(), to_), &object, &shape, transform, single);
      met = single.hasHit();
      meeting = {single.m_closestHitFraction, single.normal.normalized()};
      break;
    }
  }
  if (met) Record(VolumeAt(tag, child), meeting.fraction, meeting.normal);
}

void RayCast::Record(VolumeEntry* volume, float fraction, const btVector3& normal) {
  // An equal fraction passes, so in Nearest mode the later of two ties stays.
  if (!volume || !filter_.Accepts(*volume) || fraction > limit_) return;
  const RayMeeting meeting{volume, fraction, bullet::ToGlm(normal)};
  if (keep_ == Keep::Every) {
    meetings_.push_back(meeting);
    return;
  }
  // Farther objects need not be tested any more.
  limit_ = fraction;
  // The broadphase measures in length: a meeting at 0.25 on a ray 20 long sets 5.
  m_lambda_max = fraction * (to_ - from_).length();
  meetings_.assign(1, meeting);
}

}  // namespace platform
