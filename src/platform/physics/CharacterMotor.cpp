/*
 * Moves an upright capsule through the collision world by sweeping it, without forces. Move()
 * first pushes the capsule out of overlaps, then travels up, across and down in separate sweeps,
 * and finally writes the transform, the collision object and the contact results. The helpers work
 * on the capsule's centre rather than the object's position and change no lasting state, so a
 * trial move can be thrown away. They rely on Move() having checked that a running world and a
 * collision object exist.
 */
#include "platform/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/NearbySolids.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kShortest = 1e-5f;  // m: shorter motions are not swept
constexpr float kRegionMargin = 0.1f;  // m: obstacles are gathered this far around the capsule

// Whether a Bullet object is an obstacle to the motor: not itself, not a trigger, not a volume of
// its own object or below it.
[[nodiscard]] bool IsObstacle(const btCollisionObject& object, const btCollisionObject& self, const Transform& root) {
  if (&object == &self) return false;
  const ObjectTag& tag = TagOf(object);
  if (tag.trigger) return false;
  // A tag without a volume is taken to have a body, so one of the two must be set.
  const Transform& owner = tag.volume ? tag.volume->volume->transform() : tag.body->component->transform();
  return !owner.IsChildOf(root);
}

// The nearest obstacle along a sweep, passing surfaces the motion leaves.
class MotorSweep final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  // The two ends must differ, since the direction is normalized; Cast() returns early for shorter
  // motions.
  MotorSweep(glm::vec3 from, glm::vec3 to)
      : ClosestConvexResultCallback(bullet::ToBt(from), bullet::ToBt(to)), direction_(glm::normalize(to - from)) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Returning the present fraction leaves the nearest hit as it was. Without this, a capsule
    // touching a floor or wall could be stopped while moving along or away from it.
    if (glm::dot(bullet::ToGlm(normal), direction_) >= 0.0f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  glm::vec3 direction_;
};

// The push that takes the motor out of the obstacles it overlaps.
class MotorOverlap final : public btCollisionWorld::ContactResultCallback {
 public:
  explicit MotorOverlap(const btCollisionObject& self) : self_(self) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // A distance of 0 or more means the shapes are apart or just touching, so there is nothing to
    // push out of.
    if (point.getDistance() >= 0.0f) return 0.0f;
    // Bullet's normal points from the second object towards the first.
    const float sign = first->getCollisionObject() == &self_ ? 1.0f : -1.0f;
    const glm::vec3 push = bullet::ToGlm(point.m_normalWorldOnB) * (sign * -point.getDistance());
    // Keeps the strongest push per axis instead of a sum: two floor contacts each 0.02 deep lift
    // the motor by 0.02, not 0.04.
    for (int axis = 0; axis < 3; ++axis)
      if (std::abs(push[axis]) > std::abs(push_[axis])) push_[axis] = push[axis];
    return 0.0f;
  }

  [[nodiscard]] glm::vec3 push() const noexcept { return push_; }

 private:
  const btCollisionObject& self_;
  glm::vec3 push_{0.0f};
};

// The obstacles near a stretch of space around the capsule between two centres.
NearbySolids ObstaclesAround(btCollisionWorld& world, const btCollisionObject& self, const Transform& root,
                             glm::vec3 a, glm::vec3 b, const VolumeShape& solid) {
  // The reach is that of an upright capsule, matching the unrotated sweep in Cast().
  const glm::vec3 reach(solid.radius + kRegionMargin, solid.height * 0.5f + kRegionMargin, solid.radius + kRegionMargin);
  return NearbySolids(world, bullet::ToBt(glm::min(a, b) - reach), bullet::ToBt(glm::max(a, b) + reach),
                      [&](const btCollisionObject& object) { return IsObstacle(object, self, root); });
}

}  // namespace

VolumeShape CharacterMotor::shape() const {
  const glm::vec3 lossy = ObjectScale();
  const glm::vec3 scale = glm::abs(lossy);
  VolumeShape solid = ScaledShape(VolumeShape::Kind::Capsule, lossy);
  solid.axis = 1;
  solid.radius = std::abs(radius) * std::max(scale.x, scale.z);
  // At least the diameter, so the cylinder length that Cast() computes is never negative.
  solid.height = std::max(std::abs(height) * scale.y, 2.0f * solid.radius);
  return solid;
}

Bounds CharacterMotor::bounds() const {
  const VolumeShape solid = shape();
  const glm::vec3 extents(solid.radius, solid.height * 0.5f, solid.radius);
  return Bounds{transform().position() + CenterOffset(), extents * 2.0f};
}

glm::vec3 CharacterMotor::CenterOffset() const { return transform().rotation() * shape().center; }

bool CharacterMotor::Walkable(glm::vec3 normal) const {
  // At a limit of 45 degrees the normal's upward part must be about 0.707. The small tolerance
  // keeps a slope exactly at the limit walkable despite rounding.
  return glm::dot(normal, kUp) >= std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * mathf::kDeg2Rad) - 1e-4f;
}

CollisionFlags CharacterMotor::Classify(glm::vec3 normal) const {
  if (Walkable(normal)) return CollisionFlags::Below;
  // Below -0.5 the normal is more than 120 degrees from up, which counts as a ceiling; what lies
  // between that and walkable is a side.
  return glm::dot(normal, kUp) < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
}

CharacterMotor::Sweep CharacterMotor::Cast(glm::vec3 from, glm::vec3 to) const {
  const float length = glm::length(to - from);
  // Too short to give a direction: no hit and no travel, so the caller stays where it is.
  if (length < kShortest) return {false, 0.0f, kUp};
  btCollisionWorld& world = PhysicsWorld::Running()->collisionWorld();
  const VolumeShape solid = shape();
  btCapsuleShape capsule(solid.radius, solid.height - 2.0f * solid.radius);
  const btTransform start(btQuaternion::getIdentity(), bullet::ToBt(from));
  const btTransform end(btQuaternion::getIdentity(), bullet::ToBt(to));
  MotorSweep sweep(from, to);
  const NearbySolids obstacles = ObstaclesAround(world, *physicsEntry()->object, transform(), from, to, solid);
  // All pieces report to the same callback, so the nearest hit over all of them remains.
  for (const NearbySolids::Piece& piece : obstacles.pieces())
    btCollisionWorld::objectQuerySingle(&capsule, start, end, piece.object, piece.shape, piece.transform, sweep, 0.0f);
  if (!sweep.hasHit()) return {false, length, kUp};
  // Stops skinWidth short of the contact, measured along the motion: a hit halfway through 1 m
  // with a skin of 0.08 gives 0.42. Closer contacts give 0, never a step back.
  return {true, std::max(0.0f, sweep.m_closestHitFraction * length - skinWidth),
          glm::normalize(bullet::ToGlm(sweep.m_hitNormalWorld)), bullet::ToGlm(sweep.m_hitPointWorld)};
}

glm::vec3 CharacterMotor::Recover(glm::vec3 position) const {
  btCollisionWorld& world = PhysicsWorld::Running()->collisionWorld();
  btCollisionObject& self = *physicsEntry()->object;
  // The motor's own collision object is moved about for the overlap tests, so its pose is kept
  // here and put back before returning.
  const btTransform placed = self.getWorldTransform();
  for (int i = 0; i < kRecoverIterations; ++i) {
    self.setWorldTransform(btTransform(placed.getRotation(), bullet::ToBt(position)));
    MotorOverlap overlap(self);
    // Gathered again on each pass, because the last push may have brought the capsule against
    // something else.
    const NearbySolids obstacles = ObstaclesAround(world, self, transform(), position, position, shape());
    for (const NearbySolids::Piece& piece : obstacles.pieces()) {
      // A temporary object lets one piece be tested by itself at its own pose; it is never added
      // to the world.
      btCollisionObject probe;
      probe.setCollisionShape(const_cast<btCollisionShape*>(piece.shape));
      probe.setWorldTransform(piece.transform);
      world.contactPairTest(&self, &probe, overlap);
    }
    if (glm::length(overlap.push()) < kShortest) break;
    position += overlap.push();
  }
  self.setWorldTransform(placed);
  return position;
}

glm::vec3 CharacterMotor::Slide(glm::vec3 position, glm::vec3 motion, CollisionFlags& flags) const {
  glm::vec3 remaining = motion;
  // Each pass handles one surface, so a corner needs several. Motion still left after the last
  // pass is dropped.
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kShortest; ++i) {
    const Sweep sweep = Cast(position, position + remaining);
    const glm::vec3 direction = glm::normalize(remaining);
    position += direction * sweep.travel;
    if (!sweep.hit) break;
    flags |= Classify(sweep.normal);
    const glm::vec3 rest = remaining - direction * sweep.travel;
    // Along a wall the slide stays level, so a steep slope cannot be walked up by pushing into it.
    glm::vec3 normal = sweep.normal;
    // A steep surface is treated as a vertical wall by flattening its normal. A surface facing
    // straight down has no level part, which ends the slide below.
    if (!Walkable(normal)) normal = SafeNormalize(ProjectOnPlane(normal, kUp));
    if (normal == glm::vec3(0.0f)) break;
    // Removes the part that runs into the surface: a rest of (1, 0, 1) against normal (-1, 0, 0)
    // leaves (0, 0, 1). On a walkable slope the remainder tilts to follow it.
    remaining = rest - normal * glm::dot(rest, normal);
  }
  return position;
}

// Up by the step height (when moving sideways), across with sliding, up or down by the move's
// height, then down again by what the step lifted.
CharacterMotor::Outcome CharacterMotor::Travel(glm::vec3 from, glm::vec3 displacement, float stepHeight) const {
  Outcome outcome;
  glm::vec3 position = from;
  const glm::vec3 level(displacement.x, 0.0f, displacement.z);
  float lift = 0.0f;
  if (stepHeight > 0.0f && glm::length(level) > kShortest) {
    // A low ceiling shortens the lift, and only the height really gained is taken back later.
    lift = Cast(position, position + kUp * stepHeight).travel;
    position += kUp * lift;
  }
  position = Slide(position, level, outcome.flags);
  if (displacement.y > 0.0f) {
    const Sweep rise = Cast(position, position + kUp * displacement.y);
    position += kUp * rise.travel;
    if (rise.hit) outcome.flags |= CollisionFlags::Above;
  }
  // A lift of 0.3 with a vertical move of -0.1 gives a drop of 0.4. A rising move without a lift
  // skips the downward sweep and so finds no ground.
  if (const float drop = lift + std::max(0.0f, -displacement.y); drop > 0.0f) {
    const Sweep fall = Cast(position, position - kUp * drop);
    position -= kUp * fall.travel;
    if (fall.hit) {
      // A slope too steep to walk on counts as a side here, so landing on it does not ground the
      // motor.
      outcome.flags |= Classify(fall.normal);
      if (Walkable(fall.normal)) outcome.groundNormal = fall.normal;
      // Landing on an edge, the rounded bottom could perch a little higher with every move.
      const float feet = from.y - shape().height * 0.5f;
      // Compares the contact's height with the feet before the move. With feet at 1.0, an offset
      // of 0.3 and a skin of 0.08, a contact at 1.4 is too high and one at 1.35 is not. Without a
      // lift it stays false, so the second try in Move() is final.
      outcome.steppedTooHigh = lift > 0.0f && fall.point.y - feet > stepOffset + skinWidth;
    }
  }
  outcome.position = position;
  return outcome;
}

CollisionFlags CharacterMotor::Move(glm::vec3 displacement) {
  PhysicsWorld* world = PhysicsWorld::Running();
  VolumeEntry* entry = physicsEntry();
  // A refused or too short move returns None but leaves velocity, ground normal and grounded state
  // from the last completed move.
  if (!world || !entry || !entry->object || glm::length(displacement) < minMoveDistance) return CollisionFlags::None;
  world->SettleNewcomers();
  world->EnsureBounds();
  const glm::vec3 start = transform().position() + CenterOffset();
  const glm::vec3 from = Recover(start);
  // Travel() changes nothing outside its result, so the second try can start from the same
  // recovered position without undoing the first.
  Outcome outcome = Travel(from, displacement, stepOffset);
  // A step onto something higher than stepOffset is no step: the move is made without it.
  if (outcome.steppedTooHigh) outcome = Travel(from, displacement, 0.0f);

  transform().SetPosition(outcome.position - CenterOffset());
  // Recover() put the collision object back at its old pose, so it has to be brought to the new
  // one here for later queries to find it there.
  world->PlaceOwnObject(*entry, WorldPose(transform()));
  const float seconds = Time::deltaTime();
  // Measured from the position before recovery, so it includes any push out of an overlap and
  // reflects the distance covered, not the one asked for: 0.1 m in 0.02 s is 5 m/s. A time step of
  // zero gives zero velocity instead of a division by zero.
  velocity_ = seconds > 0.0f ? (outcome.position - start) / seconds : glm::vec3(0.0f);
  flags_ = outcome.flags;
  groundNormal_ = outcome.groundNormal;
  isGrounded_ = Has(flags_, CollisionFlags::Below);
  return flags_;
}

void CharacterMotor::Register(Registry& registry) {
  registry.Component<CharacterMotor>("CharacterMotor")
      .Base<Collider>()
      .Field("radius", &CharacterMotor::radius)
      .Field("height", &CharacterMotor::height)
      .Field("stepOffset", &CharacterMotor::stepOffset)
      .Field("slopeLimit", &CharacterMotor::slopeLimit)
      .Field("skinWidth", &CharacterMotor::skinWidth)
      .Field("minMoveDistance", &CharacterMotor::minMoveDistance)
      .Field("isGrounded", &CharacterMotor::isGrounded_)
      .Field("velocity", &CharacterMotor::velocity_);
}

}  // namespace platform
