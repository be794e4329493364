/*
 * Drives a four-wheeled car by writing motor torque, brake torque and steering angle to its wheel
 * colliders every physics step. FixedUpdate first measures speed from the rigid body, then
 * ReadControls fills throttle, brake and steer, and DriveWheels combines all four. That order
 * matters, since the speed decides whether the brake pedal slows the car or backs it up.
 */
#include "platform/packages/CarController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kStandstill = 1.0f;  // km/h: slower than this, braking backs up
}  // namespace

void CarController::Register(Registry& registry) {
  registry.Enum<VehicleControls>("VehicleControls", {{"SteeringWheel", VehicleControls::SteeringWheel},
                                                     {"Buttons", VehicleControls::Buttons},
                                                     {"Tilt", VehicleControls::Tilt}});
  registry.Component<CarController>("CarController")
      .Field("frontLeftWheel", &CarController::frontLeftWheel)
      .Field("frontRightWheel", &CarController::frontRightWheel)
      .Field("rearLeftWheel", &CarController::rearLeftWheel)
      .Field("rearRightWheel", &CarController::rearRightWheel)
      .Field("topSpeed", &CarController::topSpeed)
      .Field("acceleration", &CarController::acceleration)
      .Field("brakeForce", &CarController::brakeForce)
      .Field("reverseSpeed", &CarController::reverseSpeed)
      .Field("coastBrake", &CarController::coastBrake)
      .Field("maxSteerAngle", &CarController::maxSteerAngle)
      .Field("tiltForFullLock", &CarController::tiltForFullLock)
      .Field("controls", &CarController::controls)
      .Field("throttleAxis", &CarController::throttleAxis)
      .Field("steerAxis", &CarController::steerAxis)
      .Field("accelerateButton", &CarController::accelerateButton)
      .Field("brakeButton", &CarController::brakeButton)
      .Field("leftButton", &CarController::leftButton)
      .Field("rightButton", &CarController::rightButton)
      .Field("throttle", &CarController::throttle)
      .Field("brake", &CarController::brake)
      .Field("steer", &CarController::steer)
      .Field("speed", &CarController::speed);
}

void CarController::FixedUpdate() {
  const RigidBody* body = GetComponent<RigidBody>();
  if (!body) return;
  // The dot product keeps only motion along the car's nose, so sideways sliding counts as 0 and
  // rolling backward is negative: 10 m/s forward reads 36 km/h.
  speed = glm::dot(body->velocity(), transform().forward()) * kMetresPerSecondToKmh;
  ReadControls();
  DriveWheels(body->isKinematic);
}

void CarController::ReadControls() {
  const Input& input = Engine::Instance().input();
  const float pedal = mathf::Clamp(input.GetAxis(throttleAxis), -1.0f, 1.0f);
  // A held button overrides the axis with a full pedal. One axis feeds both pedals by sign: -0.4
  // gives throttle 0 and brake 0.4, though a button can press the other pedal at the same time.
  throttle = input.GetButton(accelerateButton) ? 1.0f : std::max(pedal, 0.0f);
  brake = input.GetButton(brakeButton) ? 1.0f : std::max(-pedal, 0.0f);
  steer = ReadSteer();
}

float CarController::ReadSteer() const {
  const Input& input = Engine::Instance().input();
  switch (controls) {
    case VehicleControls::SteeringWheel: return mathf::Clamp(input.GetAxis(steerAxis), -1.0f, 1.0f);
    case VehicleControls::Buttons:
      // Holding both buttons cancels out to straight ahead.
      return (input.GetButton(rightButton) ? 1.0f : 0.0f) - (input.GetButton(leftButton) ? 1.0f : 0.0f);
    case VehicleControls::Tilt:
      // With 0.5 g for full lock, a tilt of 0.25 g steers 0.5. A limit of 0 or less would break
      // the division, so it steers straight.
      return tiltForFullLock > 0.0f ? mathf::Clamp(input.acceleration().x / tiltForFullLock, -1.0f, 1.0f) : 0.0f;
  }
  return 0.0f;
}

void CarController::DriveWheels(bool parked) {
  float drive = 0.0f;
  const bool coasting = throttle == 0.0f && brake == 0.0f;
  // Coasting uses a small share of the brake: 0.02 of 8000 N·m is 160 N·m on each wheel.
  float braking = parked ? 1.0f : (coasting ? coastBrake : brake);
  // Any throttle rules out backing up, so with both pedals down the car drives and brakes at once.
  const bool backingUp = !parked && brake > 0.0f && throttle == 0.0f && speed < kStandstill;
  if (backingUp) {
    // The brakes must be released here, or they would fight the reverse drive. Once reverseSpeed
    // is reached the drive also stops, and the car rolls freely.
    braking = 0.0f;
    if (speed > -reverseSpeed) drive = -acceleration * brake;
  } else if (!parked && speed < topSpeed) {
    drive = acceleration * throttle;
  }
  const float steerAngle = parked ? 0.0f : steer * maxSteerAngle;
  for (WheelCollider* wheel : {frontLeftWheel.Get(), frontRightWheel.Get()}) {
    if (!wheel) continue;
    wheel->motorTorque = 0.0f;
    wheel->brakeTorque = braking * brakeForce;
    wheel->steerAngle = steerAngle;
  }
  for (WheelCollider* wheel : {rearLeftWheel.Get(), rearRightWheel.Get()}) {
    if (!wheel) continue;
    // The rear pair shares the torque, so 3000 N·m gives 1500 to each wheel. A missing wheel's
    // half is not passed to the other.
    wheel->motorTorque = drive * 0.5f;
    wheel->brakeTorque = braking * brakeForce;
  }
}

}  // namespace platform
