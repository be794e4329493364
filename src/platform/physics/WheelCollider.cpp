/*
 * Models a wheel as a ray cast down from its mount, with a spring, tyre forces and a spin. Each
 * step Simulate casts the ray and takes one of three ways: Spin in the air, a frozen wheel on a
 * body that is not being driven, or Drive, which pushes the body at the contact. The compression,
 * last load, angular speed and roll angle carry over between steps. GetWorldPose and GetGroundHit
 * only read what the last step left.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Share of the sideways slip cancelled in one step; all of it would make the car twitch.
constexpr float kSideGrip = 0.5f;
// About 9.55, so 10 rad/s is 95.5 rpm.
constexpr float kRadiansToRpm = 60.0f / (2.0f * mathf::kPi);
constexpr float kTwoPi = 2.0f * mathf::kPi;
}  // namespace

WheelCollider::~WheelCollider() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RemoveWheel(*this);
}

void WheelCollider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->AddWheel(*this);
}

void WheelCollider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RemoveWheel(*this);
  isGrounded_ = false;
  // Otherwise the first step after enabling would compare with an old compression and give a false
  // damper force.
  hasCompression_ = false;
  rpm_ = angularSpeed_ = 0.0f;
  hit_ = {};
}

glm::vec3 WheelCollider::Mount() const { return transform().TransformPoint(center); }

glm::vec3 WheelCollider::Heading() const {
  // Steering is applied first, about the object's own up axis, and then the object's rotation.
  return transform().rotation() * (AngleAxis(steerAngle, {0.0f, 1.0f, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f));
}

void WheelCollider::Simulate(PhysicsWorld& world, BodyEntry* body, float stepSeconds) {
  const glm::vec3 mount = Mount();
  const glm::vec3 down = -transform().up();
  const float reach = std::max(suspensionDistance, 0.0f) + std::max(radius, 0.0f);
  // The wheel's own body is passed along so that the ray does not stop at the car's own volumes.
  const std::optional<RayMeeting> ground = world.CastRay(mount, mount + down * reach, ~0, false, body);
  isGrounded_ = ground.has_value();
  if (!isGrounded_) {
    hitDistance_ = reach;
    // Landing then starts with a damper rate of zero, not with a jump from the compression before
    // take-off.
    hasCompression_ = false;
    hit_ = {};
    Spin(stepSeconds);
    return;
  }
  hitDistance_ = ground->fraction * reach;
  // A resting body keeps the load it last had.
  hit_ = {mount + down * hitDistance_, ground->normal, ground->volume->volume, hit_.force};
  // With reach 0.7 and a meeting at fraction 0.8, the ground is 0.56 away and the compression is
  // 0.14.
  const float compression = reach - hitDistance_;
  // A sleeping body gets no wheel forces, so it can stay asleep until the motor is used.
  const bool drives = body && !body->applied.isKinematic && (body->body->isActive() || motorTorque != 0.0f);
  if (!drives) {
    // Still recorded, so that the damper starts from the present compression when the body wakes.
    compression_ = compression;
    hasCompression_ = true;
    rpm_ = angularSpeed_ = 0.0f;
    return;
  }
  Drive(*body, compression, glm::length(world.gravity()), stepSeconds);
}

void WheelCollider::Drive(BodyEntry& body, float compression, float gravity, float stepSeconds) {
  btRigidBody& rigid = *body.body;
  // Mass carried by one wheel: 1200 kg on 4 wheels is 300 kg.
  const float share = (1.0f / rigid.getInvMass()) / static_cast<float>(std::max(body.wheelCount, 1));
  // Compression at which the spring adds nothing and the load is just the share's weight. Target 0
  // gives the full suspensionDistance, target 1 gives zero.
  const float rest = (1.0f - std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f)) * suspensionDistance;
  const float rate = hasCompression_ ? (compression - compression_) / stepSeconds : 0.0f;
  compression_ = compression;
  hasCompression_ = true;
  // Never negative, as the ground cannot pull. A 300 kg share under gravity 10 with spring 20000,
  // compressed 0.05 past rest and with no damping, gives 3000 + 1000 = 4000.
  const float load = std::max(
      0.0f, share * gravity + suspensionSpring.spring * (compression - rest) + suspensionSpring.damper * rate);
  hit_.force = load;

  const glm::vec3 normal = hit_.normal;
  // Flattened onto the ground, so drive and brake forces follow the slope.
  const glm::vec3 forward = SafeNormalize(ProjectOnPlane(Heading(), normal));
  const glm::vec3 side = glm::cross(normal, forward);
  const btVector3 arm = bullet::ToBt(hit_.point) - rigid.getCenterOfMassPosition();
  const glm::vec3 velocity = bullet::ToGlm(rigid.getVelocityInLocalPoint(arm));
  const float along = glm::dot(velocity, forward);
  const float across = glm::dot(velocity, side);

  // The mass the body shows to a push along a direction at the contact, turning included, shared
  // between the wheels that push on it together.
  const auto massAlong = [&](glm::vec3 direction) {
    return 1.0f / (rigid.computeImpulseDenominator(bullet::ToBt(hit_.point), bullet::ToBt(direction)) *
                   static_cast<float>(std::max(body.wheelCount, 1)));
  };
  // Braking stops this wheel's share of the body within the step at most, never reverses it.
  const float brakeLimit = std::max(brakeTorque, 0.0f) / radius;
  // The unclamped value would stop the share in one step. At 2 m/s, 300 kg and 0.02 s it is
  // -30000, which a brake limit of 3000 cuts to -3000.
  const float braking = std::clamp(-along * massAlong(forward) / stepSeconds, -brakeLimit, brakeLimit);
  float longitudinal = motorTorque / radius + braking;
  float lateral = -across * massAlong(side) / stepSeconds * kSideGrip;
  const float grip = std::max(friction, 0.0f) * load;
  // Both forces shrink by the same ratio, which keeps their direction. With grip 3000, demands of
  // 3000 and 4000 make 5000 and become 1800 and 2400.
  if (const float demand = std::hypot(longitudinal, lateral); demand > grip && demand > 0.0f) {
    longitudinal *= grip / demand;
    lateral *= grip / demand;
  }
  // The ground pushes along its normal, so a pitching body is not pushed along by its springs.
  const glm::vec3 force = normal * load + forward * longitudinal + side * lateral;
  rigid.applyForce(bullet::ToBt(force), arm);
  // Drive also runs for a sleeping body under motor torque, which must be awake for the force to
  // move it.
  if (motorTorque != 0.0f) rigid.activate(true);

  // On the ground the wheel rolls without slipping, so its spin follows the ground speed and not
  // the motor. The radius must not be zero.
  angularSpeed_ = along / radius;
  rollAngle_ = std::fmod(rollAngle_ + angularSpeed_ * stepSeconds, kTwoPi);
  rpm_ = angularSpeed_ * kRadiansToRpm;
}

// Off the ground the wheel spins up under its own drive torque and down under its brake.
void WheelCollider::Spin(float stepSeconds) {
  // Inertia of a solid disc, ½·m·r²; the floor on mass avoids a division by zero when mass is
  // unset.
  const float inertia = 0.5f * std::max(mass, 1e-3f) * radius * radius;
  angularSpeed_ += motorTorque / inertia * stepSeconds;
  const float slowing = std::max(brakeTorque, 0.0f) / inertia * stepSeconds;
  // A brake strong enough to reverse the spin stops it instead: speed 0.3 with slowing 0.4 gives
  // 0.
  angularSpeed_ = std::abs(angularSpeed_) <= slowing ? 0.0f : angularSpeed_ - std::copysign(slowing, angularSpeed_);
  rollAngle_ = std::fmod(rollAngle_ + angularSpeed_ * stepSeconds, kTwoPi);
  rpm_ = angularSpeed_ * kRadiansToRpm;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  // On the ground the centre sits one radius above the contact, but never above the mount; in the
  // air the suspension hangs at full length.
  const float drop = isGrounded_ ? std::max(hitDistance_ - radius, 0.0f) : std::max(suspensionDistance, 0.0f);
  position = Mount() - transform().up() * drop;
  // Read from right to left: roll about the axle, then steer, then the object's rotation.
  rotation = transform().rotation() * AngleAxis(steerAngle, {0.0f, 1.0f, 0.0f}) *
             glm::angleAxis(rollAngle_, glm::vec3(1.0f, 0.0f, 0.0f));
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // The caller's hit is left untouched when there is no ground.
  if (!isGrounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::Register(Registry& registry) {
  registry.Record<JointSpring>("JointSpring")
      .Field("spring", &JointSpring::spring)
      .Field("damper", &JointSpring::damper)
      .Field("targetPosition", &JointSpring::targetPosition);
  // isGrounded and rpm bind to simulation results, so a value written there lasts only until the
  // next Simulate.
  registry.Component<WheelCollider>("WheelCollider")
      .Field("mass", &WheelCollider::mass)
      .Field("radius", &WheelCollider::radius)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
      .Field("center", &WheelCollider::center)
      .Field("motorTorque", &WheelCollider::motorTorque)
      .Field("brakeTorque", &WheelCollider::brakeTorque)
      .Field("steerAngle", &WheelCollider::steerAngle)
      .Field("friction", &WheelCollider::friction)
      .Field("isGrounded", &WheelCollider::isGrounded_)
      .Field("rpm", &WheelCollider::rpm_);
}

}  // namespace platform
