#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class CharacterMotor;
class Registry;

// The hero's movement on foot, through the CharacterMotor on its object. Every frame it reads the
// virtual axes "Horizontal" and "Vertical" as a walk relative to the camera rig's heading (the
// world's axes without a rig), walks at walkSpeed or, while the sprint button is held during a
// walk, at sprintSpeed, turns toward the way it walks, and falls under the physics world's
// gravity. A press of the jump button on the ground jumps jumpHeight metres. A character whose
// health controller is dead neither walks nor jumps (it still falls). Nothing moves while game
// time stands still.
class ThirdPersonController final : public Component {
 public:
  static void Register(Registry& registry);

  float walkSpeed = 3.0f;     // m/s
  float sprintSpeed = 6.0f;   // m/s
  float turnSpeed = 720.0f;   // degrees/s toward the way it walks
  float jumpHeight = 1.2f;    // m
  Ref<GameObject> cameraRig;  // the walk follows its heading; the world's axes without one
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string sprintButton = "Sprint";
  std::string jumpButton = "Jump";

  glm::vec3 moveInput{0.0f};  // x: the horizontal axis, z: the vertical one, within the unit disc
  bool isSprinting = false;   // the sprint button is held during a walk
  bool isGrounded = false;    // standing on walkable ground after the last move
  float verticalSpeed = 0.0f;  // m/s, up positive

  void Update() override;

 private:
  [[nodiscard]] glm::vec3 ReadInput() const;
  [[nodiscard]] glm::vec3 WorldDirection(glm::vec3 input) const;
  void TurnToward(glm::vec3 direction, float seconds);
  // The rise (m, negative when falling) of this frame's move; jumps when asked and allowed.
  [[nodiscard]] float VerticalStep(const CharacterMotor& motor, float seconds, bool mayJump);
};

}  // namespace platform
