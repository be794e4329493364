#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/BulletShape.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/physics/VolumeShape.h"

// The physics world's records of the volumes and bodies in it, and what its Bullet objects carry.
namespace platform {

class Collider;
class RigidBody;
struct BodyEntry;
struct VolumeEntry;

// Carried by every Bullet object as its user pointer: what the world's filters and queries need.
struct ObjectTag {
  BodyEntry* body = nullptr;      // the body this object is, or moves with
  VolumeEntry* volume = nullptr;  // the object's only volume; null for a body of several volumes
  bool trigger = false;
  bool dynamic = false;  // moved by forces and contacts
  bool movable = false;  // a body, a volume moving with one, or a character motor
};

[[nodiscard]] inline const ObjectTag& TagOf(const btCollisionObject& object) noexcept {
  return *static_cast<const ObjectTag*>(object.getUserPointer());
}

// How a volume takes part.
enum class VolumeRole {
  None,   // not built (between its body leaving and the volume leaving)
  Part,   // a solid piece of a body's shape
  Rider,  // a trigger moving with a body, as its own object
  Fixed,  // a volume without a body: it never moves by physics
  Motor,  // a character motor: a kinematic capsule of its own
};

struct VolumeEntry {
  Collider* volume = nullptr;
  std::uint64_t id = 0;    // order of joining; orders contact pairs
  std::size_t index = 0;   // place in the world's list
  VolumeRole role = VolumeRole::None;
  BodyEntry* body = nullptr;  // Part: the body it belongs to; Rider: the body it follows
  VolumeShape shape;          // what the Bullet shape was built from
  bool trigger = false;       // as built
  BulletShape built;
  std::unique_ptr<btCollisionObject> object;  // Rider, Fixed and Motor volumes
  ObjectTag tag;
  Pose placed;  // the object's world pose when last placed; for a Part, its pose in the body's frame
  glm::vec3 stepVelocity{0.0f};  // Motor: velocity at the start of the last physics step's solve
  std::uint64_t receiversRound = 0;  // the contact round in which `receivers` was found
  bool receivers = false;            // whether any component hears of its contacts
};

// The settings of a RigidBody as the Bullet body has them.
struct BodySettings {
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  glm::vec3 centerOfMass{0.0f};

  friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct BodyEntry {
  RigidBody* component = nullptr;
  std::uint64_t id = 0;
  std::size_t index = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> ownShape;  // the compound of its parts, or an empty shape
  std::vector<VolumeEntry*> parts;   // in the order of the compound's children
  std::vector<VolumeEntry*> riders;
  BodySettings applied;
  ObjectTag tag;
  Pose placed;                      // the object's world pose when last synced
  glm::vec3 centerOffset{0.0f};     // centre of mass from the object's origin, along its axes, m
  glm::vec3 mirroredVelocity{0.0f};         // the component's velocity fields as last written
  glm::vec3 mirroredAngularVelocity{0.0f};
  glm::vec3 stepVelocity{0.0f};     // velocity at the start of the last physics step's solve
  std::optional<glm::vec3> movePosition;  // MovePosition/MoveRotation targets for the next step
  std::optional<glm::quat> moveRotation;
  bool moved = false;               // a move target was applied in the step just taken
  int wheelCount = 0;               // wheels bearing it in the current step
};

}  // namespace platform
