#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace platform {

class Registry;
struct BodyEntry;

// A physics body: the solid volumes on its object and on its children (down to the next body)
// move with it as one rigid shape, and its trigger volumes follow it. The body joins the physics
// world when it is enabled on a shown object. Its settings below are read by the world before
// every physics step and before every call of the operations here, so changes made by any means
// (code, scene data, the console) take effect at once. Between physics steps the object's
// placement is the body's: moving the object by code moves the body (a dynamic body keeps its
// velocity; a kinematic body moves at the velocity the move implies).
class RigidBody : public Component {
 public:
  RigidBody() = default;
  ~RigidBody() override;

  float mass = 1.0f;          // kg
  float drag = 0.0f;          // linear damping, 1/s
  float angularDrag = 0.05f;  // angular damping, 1/s
  bool useGravity = true;
  bool isKinematic = false;  // moved by code and placement only, never by forces or contacts
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  glm::vec3 centerOfMass{0.0f};  // the point it turns about, in the object's local space, local units

  // World velocities. Setting one wakes the body; a kinematic body reports the velocity of its
  // last move and ignores what is set.
  [[nodiscard]] glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);                // m/s
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 angularVelocity);  // rad/s
  // The centre of mass in world space, m.
  [[nodiscard]] glm::vec3 worldCenterOfMass() const;
  // The velocity of the body's material at a world point, m/s.
  [[nodiscard]] glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;

  // Pushes, acting at the centre of mass (no turning). Ignored while kinematic or out of the world.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // The same with the force along the object's own axes.
  void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  // A push acting at a world point, which also turns the body.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
  // A blast at explosionPosition: the body is pushed away from the blast's centre lowered by
  // upwardsModifier (so the push lifts it), with explosionForce scaled down linearly with the
  // distance from explosionPosition to the centre of mass, to zero at explosionRadius; beyond
  // the radius nothing happens. A radius of 0 pushes with the full force at any distance.
  void AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // Where the object stands after the next physics step: a kinematic body travels there during
  // the step (pushing dynamic bodies on the way), a dynamic one is put there.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

  // Bodies that have rested for a while sleep until something touches, pushes or moves them.
  [[nodiscard]] bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

  static void Register(Registry& registry);

 private:
  friend class PhysicsWorld;

  [[nodiscard]] BodyEntry* DynamicEntry() const;

  glm::vec3 velocity_{0.0f};         // world, m/s, as of the last physics step or set
  glm::vec3 angularVelocity_{0.0f};  // world, rad/s
  BodyEntry* physicsEntry_ = nullptr;  // set while the body is in the physics world
};

}  // namespace platform
