/*
 * Turns the input axes into one CharacterMotor move per frame. Update reads the input, makes a
 * world direction of it, turns the object and adds the rise from VerticalStep, then corrects
 * verticalSpeed by what the motor met. That speed is the only motion carried from frame to frame;
 * the walk follows the input at once, in the air as on the ground.
 */
#include "platform/packages/ThirdPersonController.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/packages/HealthController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
constexpr float kWalkThreshold = 0.1f;  // input length below which the hero stands
constexpr float kEarthGravity = 9.81f;  // m/s², without a physics world
// m/s: on the ground every move still presses down by more than the motor's skin, so that the
// motor finds the ground under it each frame (and follows it down slopes and steps).
constexpr float kGroundStickSpeed = 2.0f;
}  // namespace

void ThirdPersonController::Register(Registry& registry) {
  registry.Component<ThirdPersonController>("ThirdPersonController")
      .Field("walkSpeed", &ThirdPersonController::walkSpeed)
      .Field("sprintSpeed", &ThirdPersonController::sprintSpeed)
      .Field("turnSpeed", &ThirdPersonController::turnSpeed)
      .Field("jumpHeight", &ThirdPersonController::jumpHeight)
      .Field("cameraRig", &ThirdPersonController::cameraRig)
      .Field("horizontalAxis", &ThirdPersonController::horizontalAxis)
      .Field("verticalAxis", &ThirdPersonController::verticalAxis)
      .Field("sprintButton", &ThirdPersonController::sprintButton)
      .Field("jumpButton", &ThirdPersonController::jumpButton)
      .Field("moveInput", &ThirdPersonController::moveInput)
      .Field("isSprinting", &ThirdPersonController::isSprinting)
      .Field("isGrounded", &ThirdPersonController::isGrounded)
      .Field("verticalSpeed", &ThirdPersonController::verticalSpeed);
}

void ThirdPersonController::Update() {
  CharacterMotor* motor = GetComponent<CharacterMotor>();
  const float seconds = Time::deltaTime();
  if (!motor || seconds <= 0.0f) return;
  const HealthController* health = GetComponent<HealthController>();
  const bool alive = !health || !health->isDead;
  // Death zeroes the input instead of leaving early, so that gravity and the motor still run.
  moveInput = alive ? ReadInput() : glm::vec3(0.0f);
  const bool walking = glm::length(moveInput) >= kWalkThreshold;
  isSprinting = walking && Engine::Instance().input().GetButton(sprintButton);
  const glm::vec3 direction = WorldDirection(moveInput);
  // Without a walk the direction may be zero, which gives no way to face.
  if (walking) TurnToward(direction, seconds);
  const float speed = isSprinting ? sprintSpeed : walkSpeed;
  const float rise = VerticalStep(*motor, seconds, alive);
  // Walk and rise go into a single move. Half input at 3 m/s over 0.02 s covers 0.03 m.
  const CollisionFlags met = motor->Move(direction * (speed * seconds) + glm::vec3(0.0f, rise, 0.0f));
  isGrounded = motor->isGrounded();
  // Without this reset, gravity would build up speed while the hero stands, and stepping off an
  // edge would start a fast fall. A rising speed is left alone, so a jump is not cut short.
  if (isGrounded && verticalSpeed < 0.0f) verticalSpeed = -kGroundStickSpeed;
  // Ends the rise at a ceiling, so that the fall starts at once instead of after the rest of the
  // jump.
  if (Has(met, CollisionFlags::Above) && verticalSpeed > 0.0f) verticalSpeed = 0.0f;
}

glm::vec3 ThirdPersonController::ReadInput() const {
  const Input& input = Engine::Instance().input();
  // The clamp keeps diagonals from being faster: (1, 1) becomes about (0.71, 0.71), while smaller
  // inputs keep their length.
  return ClampMagnitude({input.GetAxis(horizontalAxis), 0.0f, input.GetAxis(verticalAxis)}, 1.0f);
}

glm::vec3 ThirdPersonController::WorldDirection(glm::vec3 input) const {
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  if (const GameObject* rig = cameraRig.Get()) {
    const glm::vec3 view = rig->transform().forward();
    const glm::vec3 level = SafeNormalize({view.x, 0.0f, view.z});
    // A rig looking straight up or down has no level heading, so the world's z axis stands in.
    if (level != glm::vec3(0.0f)) forward = level;
  }
  // A forward of (0, 0, 1) gives a right of (1, 0, 0); both are level and of unit length.
  const glm::vec3 right{forward.z, 0.0f, -forward.x};
  return right * input.x + forward * input.z;
}

void ThirdPersonController::TurnToward(glm::vec3 direction, float seconds) {
  // At 720 degrees/s, a frame of 0.02 s turns by at most 14.4 degrees.
  transform().SetRotation(RotateTowards(transform().rotation(), LookRotation(direction), turnSpeed * seconds));
}

float ThirdPersonController::VerticalStep(const CharacterMotor& motor, float seconds, bool mayJump) {
  const PhysicsWorld* world = PhysicsWorld::Running();
  const float gravity = world ? -world->gravity().y : kEarthGravity;
  const bool jump = mayJump && motor.isGrounded() && jumpHeight > 0.0f &&
                    Engine::Instance().input().GetButtonDown(jumpButton);
  // The take-off speed that gravity uses up over jumpHeight: 9.81 and 1.2 m give about 4.85 m/s.
  // It replaces the pressing-down speed left from standing.
  if (jump) verticalSpeed = std::sqrt(2.0f * gravity * jumpHeight);
  // Half the step's change of speed before moving, half after: the jump peaks at jumpHeight.
  verticalSpeed -= gravity * seconds * 0.5f;
  const float rise = verticalSpeed * seconds;
  verticalSpeed -= gravity * seconds * 0.5f;
  return rise;
}

}  // namespace platform
