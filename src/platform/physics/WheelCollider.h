#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/JointSpring.h"

namespace platform {

class Collider;
class PhysicsWorld;
class Registry;
struct BodyEntry;

// Where a wheel touches the ground.
struct WheelHit {
  glm::vec3 point{0.0f};   // world, m
  glm::vec3 normal{0.0f};  // unit, world
  Ref<Collider> collider;  // the ground's volume
  float force = 0.0f;      // the suspension's push, N
};

// A wheel of the body above it (a RigidBody on its object or a parent), simulated as a ray-cast
// suspension: every physics step a ray goes from the mount (`center`) down the object's -Y axis
// by suspensionDistance + radius. Where it meets the ground, the body is held up at the contact,
// along the ground's normal, by the spring (its share of the body's weight plus the spring and
// damper around targetPosition), and driven or braked along the wheel's heading and held against
// sliding sideways, both within the ground's grip (friction × load). The wheel itself is not a volume: rays and contacts pass
// it by; the body's own volumes meet obstacles.
class WheelCollider : public Component {
 public:
  WheelCollider() = default;
  ~WheelCollider() override;

  float mass = 20.0f;                // kg; spins the wheel up when it is off the ground
  float radius = 0.5f;               // m
  float suspensionDistance = 0.3f;   // m: travel from fully compressed (at the mount) to fully extended
  JointSpring suspensionSpring;
  glm::vec3 center{0.0f};            // the mount in the object's local space, local units
  float motorTorque = 0.0f;          // N·m; positive drives forward (+Z of the object)
  float brakeTorque = 0.0f;          // N·m, not below 0
  float steerAngle = 0.0f;           // degrees about the object's up axis; positive turns right
  float friction = 1.0f;             // grip: the most ground force per unit of load

  [[nodiscard]] bool isGrounded() const noexcept { return isGrounded_; }
  // Turns per minute, positive rolling forward.
  [[nodiscard]] float rpm() const noexcept { return rpm_; }
  // Where the wheel's centre is and how it is turned (steering and roll), as of the last step.
  void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
  // The ground contact of the last step; false when the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Register(Registry& registry);

 private:
  friend class PhysicsWorld;

  // One physics step of the suspension, before the world steps; `body` is the body it bears.
  void Simulate(PhysicsWorld& world, BodyEntry* body, float stepSeconds);
  void Drive(BodyEntry& body, float compression, float gravity, float stepSeconds);
  void Spin(float stepSeconds);
  [[nodiscard]] glm::vec3 Heading() const;
  [[nodiscard]] glm::vec3 Mount() const;

  bool isGrounded_ = false;
  float rpm_ = 0.0f;
  float angularSpeed_ = 0.0f;  // rad/s, rolling forward
  float rollAngle_ = 0.0f;     // rad, about the axle
  float compression_ = 0.0f;   // m, as of the last step
  bool hasCompression_ = false;
  float hitDistance_ = 0.0f;   // m from the mount to the ground
  WheelHit hit_;
};

}  // namespace platform
