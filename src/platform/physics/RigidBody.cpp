/*
 * Connects the component's settings and stored velocities to a Bullet body. physicsEntry_ decides
 * the path: while it is null, velocities live in the members and moves go to the transform; once
 * set, calls act on the Bullet body or leave a target in the entry. Operations that push the body
 * first go through DynamicEntry, which brings the entry up to date and turns kinematic bodies
 * away. Afterwards they copy Bullet's resulting velocity into both the member and the entry's
 * mirror, and these two must stay equal.
 */
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using bullet::ToBt;
using bullet::ToGlm;

RigidBody::~RigidBody() {
  // Without an entry the world holds nothing for this body. The world itself may already be gone,
  // hence the second check.
  if (!physicsEntry_) return;
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->ForgetBody(*this);
}

void RigidBody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->AddBody(*this);
}

void RigidBody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RemoveBody(*this);
}

// Gate for the operations that change motion: null when the body is out of the world or kinematic.
// The refresh must come before applied is read, or a change to isKinematic since the last step
// would be missed.
BodyEntry* RigidBody::DynamicEntry() const {
  if (!physicsEntry_) return nullptr;
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RefreshBody(*physicsEntry_);
  return physicsEntry_->applied.isKinematic ? nullptr : physicsEntry_;
}

glm::vec3 RigidBody::velocity() const {
  if (!physicsEntry_) return velocity_;
  // Settings changed since the last step are applied before the velocity is read.
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RefreshBody(*physicsEntry_);
  return ToGlm(physicsEntry_->body->getLinearVelocity());
}

glm::vec3 RigidBody::angularVelocity() const {
  if (!physicsEntry_) return angularVelocity_;
  if (PhysicsWorld* world = PhysicsWorld::Running()) world->RefreshBody(*physicsEntry_);
  return ToGlm(physicsEntry_->body->getAngularVelocity());
}

void RigidBody::SetVelocity(glm::vec3 velocity) {
  // Stored before the gate, so a value set while out of the world is kept and velocity() returns
  // it.
  velocity_ = velocity;
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  // The factor scales each axis: with (1, 0, 1), a velocity of (3, 4, 5) becomes (3, 0, 5).
  entry->body->setLinearVelocity(ToBt(velocity) * entry->body->getLinearFactor());
  // Bullet does not move a sleeping body, whatever its velocity.
  entry->body->activate(true);
  // Read back from Bullet, so both copies hold the velocity after the factor and not the one asked
  // for.
  velocity_ = entry->mirroredVelocity = ToGlm(entry->body->getLinearVelocity());
}

void RigidBody::SetAngularVelocity(glm::vec3 angularVelocity) {
  angularVelocity_ = angularVelocity;
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  entry->body->setAngularVelocity(ToBt(angularVelocity) * entry->body->getAngularFactor());
  entry->body->activate(true);
  angularVelocity_ = entry->mirroredAngularVelocity = ToGlm(entry->body->getAngularVelocity());
}

glm::vec3 RigidBody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass); }

glm::vec3 RigidBody::GetPointVelocity(glm::vec3 worldPoint) const {
  // Turning adds ω × r: with ω = (0, 2, 0) and the point 1 m along X from the centre, it adds (0,
  // 0, -2).
  if (!physicsEntry_) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
  const btRigidBody& body = *physicsEntry_->body;
  // Despite its name, Bullet's call takes an offset along the world axes, measured from the centre
  // of mass.
  return ToGlm(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  btRigidBody& body = *entry->body;
  // Taken from the Bullet body and not from the mass field; it needs a nonzero inverse mass.
  const float mass = 1.0f / body.getInvMass();
  // Forces add up in Bullet until the step, while impulses change the velocity at once. The two
  // modes that ignore mass multiply by it first, so Bullet's division cancels: VelocityChange of
  // 10 on 2 kg is an impulse of 20, which adds 10 m/s.
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * mass)); break;
    case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body.applyCentralImpulse(ToBt(force * mass)); break;
  }
  body.activate(true);
  // Differs from before only after the two impulse modes; a force shows up in the velocity after
  // the step.
  velocity_ = entry->mirroredVelocity = ToGlm(body.getLinearVelocity());
}

void RigidBody::AddRelativeForce(glm::vec3 force, ForceMode mode) {
  AddForce(transform().TransformDirection(force), mode);
}

void RigidBody::AddTorque(glm::vec3 torque, ForceMode mode) {
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  btRigidBody& body = *entry->body;
  switch (mode) {
    case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
    // Inverting the inverse inertia gives the inertia itself, which turns the wanted angular
    // acceleration into a torque.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * ToBt(torque)); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange:
      // Setting the velocity directly leaves inertia out of it; the angular factor still applies.
      body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor());
      break;
  }
  body.activate(true);
  angularVelocity_ = entry->mirroredAngularVelocity = ToGlm(body.getAngularVelocity());
}

void RigidBody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  btRigidBody& body = *entry->body;
  const float mass = 1.0f / body.getInvMass();
  // Lever arm in world axes. At the centre of mass it is zero and the push does not turn the body.
  const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: body.applyForce(ToBt(force), arm); break;
    // Only the linear part becomes independent of mass; the turn still depends on the inertia.
    case ForceMode::Acceleration: body.applyForce(ToBt(force * mass), arm); break;
    case ForceMode::Impulse: body.applyImpulse(ToBt(force), arm); break;
    case ForceMode::VelocityChange: body.applyImpulse(ToBt(force * mass), arm); break;
  }
  body.activate(true);
  velocity_ = entry->mirroredVelocity = ToGlm(body.getLinearVelocity());
  angularVelocity_ = entry->mirroredAngularVelocity = ToGlm(body.getAngularVelocity());
}

void RigidBody::AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  const glm::vec3 center = ToGlm(entry->body->getCenterOfMassPosition());
  const float distance = glm::length(center - explosionPosition);
  // A radius of zero or less switches off both this cut-off and the falloff.
  if (explosionRadius > 0.0f && distance >= explosionRadius) return;
  // Force 100 and radius 10 at distance 4 give a share of 0.6, so a push of 60.
  const float share = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
  // Only the direction uses the lowered centre. A body level with the blast and 3 m away, with a
  // modifier of 4, gives (3, 4, 0), so the push goes along (0.6, 0.8, 0).
  const glm::vec3 away = center - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float length = glm::length(away);
  // A body exactly at the lowered centre has no direction away from it and is pushed straight up.
  const glm::vec3 direction = length > 0.0f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (explosionForce * share), mode);
}

void RigidBody::MovePosition(glm::vec3 position) {
  // Only left in the entry for the world to carry out; the transform does not change in this call.
  if (physicsEntry_) physicsEntry_->movePosition = position;
  else transform().SetPosition(position);
}

void RigidBody::MoveRotation(glm::quat rotation) {
  // The entry's target is made unit length; the direct path passes the rotation as given.
  if (physicsEntry_) physicsEntry_->moveRotation = glm::normalize(rotation);
  else transform().SetRotation(rotation);
}

bool RigidBody::IsSleeping() const { return physicsEntry_ && !physicsEntry_->body->isActive(); }

void RigidBody::WakeUp() {
  if (physicsEntry_) physicsEntry_->body->activate(true);
}

void RigidBody::Sleep() {
  BodyEntry* entry = DynamicEntry();
  if (!entry) return;
  // Velocities are cleared before sleeping, so that waking does not resume the old motion.
  entry->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  entry->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  // Bullet ignores this request for a body whose deactivation or simulation is disabled.
  entry->body->setActivationState(ISLAND_SLEEPING);
  velocity_ = angularVelocity_ = entry->mirroredVelocity = entry->mirroredAngularVelocity = glm::vec3(0.0f);
}

void RigidBody::Register(Registry& registry) {
  using C = RigidbodyConstraints;
  registry.Enum<C>("RigidbodyConstraints", {{"None", C::None},
                                            {"FreezePositionX", C::FreezePositionX},
                                            {"FreezePositionY", C::FreezePositionY},
                                            {"FreezePositionZ", C::FreezePositionZ},
                                            {"FreezeRotationX", C::FreezeRotationX},
                                            {"FreezeRotationY", C::FreezeRotationY},
                                            {"FreezeRotationZ", C::FreezeRotationZ},
                                            {"FreezePosition", C::FreezePosition},
                                            {"FreezeRotation", C::FreezeRotation},
                                            {"FreezeAll", C::FreezeAll}});
  // The two velocity fields bind to the members themselves, so writing them through the registry
  // does not pass through SetVelocity or wake the body.
  registry.Component<RigidBody>("RigidBody")
      .Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("constraints", &RigidBody::constraints)
      .Field("centerOfMass", &RigidBody::centerOfMass)
      .Field("velocity", &RigidBody::velocity_)
      .Field("angularVelocity", &RigidBody::angularVelocity_)
      .Method("WakeUp", &RigidBody::WakeUp)
      .Method("Sleep", &RigidBody::Sleep)
      .Method("IsSleeping", &RigidBody::IsSleeping);
}

}  // namespace platform
