#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace platform {

class Registry;

// A walking character's body: an upright capsule that moves only when told to, sliding along
// walls, climbing steps up to stepOffset and slopes up to slopeLimit, and standing on what is
// below it. It is a volume of its own (triggers notice it, rays hit it, dynamic bodies bounce off
// it as off a kinematic body); a RigidBody above it does not take it in. Volumes on its own
// object and below it are not obstacles to it. The capsule follows the object's scale as a
// CapsuleCollider along Y does; the object is expected to stay upright.
class CharacterMotor : public Collider {
 public:
  float radius = 0.5f;          // local units
  float height = 2.0f;          // end to end, local units; never less than 2 × radius
  float stepOffset = 0.3f;      // m: the highest step it climbs
  float slopeLimit = 45.0f;     // degrees: the steepest ground it walks up and stands on
  float skinWidth = 0.02f;      // m: the gap it keeps from obstacles
  float minMoveDistance = 0.0f; // m: shorter moves are not made

  // Moves the object by `displacement` (m, world), as far as obstacles allow, and reports where
  // the capsule met something. The object and the capsule in the world are placed at once. A
  // motor out of the world (disabled or hidden) does not move.
  CollisionFlags Move(glm::vec3 displacement);
  [[nodiscard]] bool isGrounded() const noexcept { return isGrounded_; }
  [[nodiscard]] CollisionFlags collisionFlags() const noexcept { return flags_; }
  // The velocity of the last move: its displacement over the frame (or physics step) it was made in.
  [[nodiscard]] glm::vec3 velocity() const noexcept { return velocity_; }
  // The normal of the ground under it as of the last move; up when it stands on nothing.
  [[nodiscard]] glm::vec3 groundNormal() const noexcept { return groundNormal_; }

  [[nodiscard]] Bounds bounds() const override;
  [[nodiscard]] VolumeShape shape() const override;

  static void Register(Registry& registry);

 private:
  struct Sweep {
    bool hit = false;
    float travel = 0.0f;  // m, the skin kept
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 point{0.0f};  // where it touched, world
  };
  // Where one way of making a move ends.
  struct Outcome {
    glm::vec3 position{0.0f};
    CollisionFlags flags = CollisionFlags::None;
    glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
    bool steppedTooHigh = false;  // lifted by the step offset, then put down on something higher than a step
  };

  [[nodiscard]] Sweep Cast(glm::vec3 from, glm::vec3 to) const;
  [[nodiscard]] Outcome Travel(glm::vec3 from, glm::vec3 displacement, float stepHeight) const;
  [[nodiscard]] glm::vec3 Recover(glm::vec3 position) const;
  [[nodiscard]] glm::vec3 Slide(glm::vec3 position, glm::vec3 motion, CollisionFlags& flags) const;
  [[nodiscard]] CollisionFlags Classify(glm::vec3 normal) const;
  [[nodiscard]] bool Walkable(glm::vec3 normal) const;
  [[nodiscard]] glm::vec3 CenterOffset() const;

  bool isGrounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  glm::vec3 velocity_{0.0f};
  glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
};

}  // namespace platform
