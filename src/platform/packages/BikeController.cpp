/*
 * Turns two input axes into the bike's speed, heading and movement each frame. Update works in a
 * fixed order: Accelerate sets speed, Steer turns the object by an amount that depends on that
 * speed, and Ride moves along the new heading, then may cut speed again when a wall is met.
 * LateUpdate places the camera afterwards, so it follows the position the bike reached in the same
 * frame.
 */
#include "platform/packages/BikeController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
constexpr float kEarthGravity = 9.81f;  // m/s², without a physics world
// m/s: on the ground every move still presses down by more than the motor's skin, so that the
// motor finds the ground under it each frame.
constexpr float kGroundStickSpeed = 2.0f;
}  // namespace

void BikeController::Register(Registry& registry) {
  registry.Component<BikeController>("BikeController")
      .Field("maxSpeed", &BikeController::maxSpeed)
      .Field("acceleration", &BikeController::acceleration)
      .Field("brakeDeceleration", &BikeController::brakeDeceleration)
      .Field("coastDeceleration", &BikeController::coastDeceleration)
      .Field("turnSpeed", &BikeController::turnSpeed)
      .Field("fullTurnSpeed", &BikeController::fullTurnSpeed)
      .Field("bikeCamera", &BikeController::bikeCamera)
      .Field("cameraDistance", &BikeController::cameraDistance)
      .Field("cameraHeight", &BikeController::cameraHeight)
      .Field("horizontalAxis", &BikeController::horizontalAxis)
      .Field("verticalAxis", &BikeController::verticalAxis)
      .Field("speed", &BikeController::speed)
      .Field("verticalSpeed", &BikeController::verticalSpeed)
      .Field("isGrounded", &BikeController::isGrounded);
}

void BikeController::Update() {
  CharacterMotor* motor = GetComponent<CharacterMotor>();
  const float seconds = Time::deltaTime();
  // A zero time step must stop here, because Ride divides by seconds to work out the speed really
  // covered.
  if (!motor || seconds <= 0.0f) return;
  const Input& input = Engine::Instance().input();
  Accelerate(mathf::Clamp(input.GetAxis(verticalAxis), -1.0f, 1.0f), seconds);
  Steer(mathf::Clamp(input.GetAxis(horizontalAxis), -1.0f, 1.0f), seconds);
  Ride(*motor, seconds);
}

void BikeController::Accelerate(float throttle, float seconds) {
  // Throttle is negative while braking, so adding it slows the bike; the floor of 0 means it never
  // reverses. At 6 m/s² and full throttle, half a second adds 3 m/s.
  if (throttle > 0.0f) speed = std::min(speed + acceleration * throttle * seconds, maxSpeed);
  else if (throttle < 0.0f) speed = std::max(speed + brakeDeceleration * throttle * seconds, 0.0f);
  else speed = std::max(speed - coastDeceleration * seconds, 0.0f);
}

void BikeController::Steer(float steer, float seconds) {
  // Turning fades with speed: at 2 m/s with fullTurnSpeed 4, grip is 0.5 and 90 degrees/s becomes
  // 45. A fullTurnSpeed of 0 skips the division and gives full grip.
  const float grip = fullTurnSpeed > 0.0f ? std::min(speed / fullTurnSpeed, 1.0f) : 1.0f;
  transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), steer * turnSpeed * grip * seconds, Space::World);
}

void BikeController::Ride(CharacterMotor& motor, float seconds) {
  const PhysicsWorld* world = PhysicsWorld::Running();
  const float gravity = world ? -world->gravity().y : kEarthGravity;
  verticalSpeed -= gravity * seconds;
  // Flattened so that a pitched bike keeps its full speed along the ground; height changes come
  // from verticalSpeed alone.
  const glm::vec3 level = SafeNormalize({transform().forward().x, 0.0f, transform().forward().z});
  const glm::vec3 start = transform().position();
  const CollisionFlags met = motor.Move(level * (speed * seconds) + glm::vec3(0.0f, verticalSpeed * seconds, 0.0f));
  isGrounded = motor.isGrounded();
  // Without this reset the fall speed would keep building up while grounded, and leaving a ledge
  // would begin with a plunge. An upward speed is left alone.
  if (isGrounded && verticalSpeed < 0.0f) verticalSpeed = -kGroundStickSpeed;
  // Running into a wall takes the speed the wall stopped.
  if (Has(met, CollisionFlags::Sides)) {
    const glm::vec3 moved = transform().position() - start;
    // Only progress along the heading counts: if 10 m/s was asked for and 4 m/s achieved, speed
    // drops to 4. The bounds keep a push from adding speed or making it negative.
    speed = std::min(speed, std::max(glm::dot(moved, level) / seconds, 0.0f));
  }
}

void BikeController::LateUpdate() {
  GameObject* camera = bikeCamera.Get();
  if (!camera) return;
  const glm::vec3 level = SafeNormalize({transform().forward().x, 0.0f, transform().forward().z});
  camera->transform().SetPosition(transform().position() - level * cameraDistance +
                                  glm::vec3(0.0f, cameraHeight, 0.0f));
  camera->transform().LookAt(transform().position());
}

void BikeController::OnDisable() {
  speed = 0.0f;
  verticalSpeed = 0.0f;
}

}  // namespace platform
