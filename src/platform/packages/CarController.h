#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

class RigidBody;
class Registry;

// How the driver steers; throttle and brake are read the same way under every scheme.
enum class VehicleControls {
  SteeringWheel,  // the steering axis ("Horizontal"), fed by the on-screen wheel or the keyboard
  Buttons,        // the left and right virtual buttons: full lock while held
  Tilt,           // the device's tilt: tiltForFullLock g to a side is full lock
};

// The police car's driving model, on the RigidBody of its object and four WheelColliders. Every
// physics step it reads throttle (the vertical axis forward, or the accelerate button) and brake
// (the vertical axis backward, or the brake button) and the steer of the chosen scheme; the rear
// wheels drive with up to `acceleration` N·m between them until the car goes topSpeed, every
// wheel brakes with up to brakeForce N·m, and the front wheels steer up to maxSteerAngle. Braking
// at a standstill backs the car up, at most reverseSpeed. With neither pedal pressed the engine
// holds the car back with coastBrake of the full brake, so a coasting car comes to rest. A
// kinematic body is a parked car: no drive, no steer, brakes on.
class CarController final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<WheelCollider> frontLeftWheel;
  Ref<WheelCollider> frontRightWheel;
  Ref<WheelCollider> rearLeftWheel;
  Ref<WheelCollider> rearRightWheel;
  float topSpeed = 150.0f;       // km/h
  float acceleration = 3000.0f;  // N·m of drive shared by the rear wheels at full throttle
  float brakeForce = 8000.0f;    // N·m on each wheel at full brake
  float reverseSpeed = 20.0f;    // km/h
  float coastBrake = 0.02f;      // share of brakeForce applied while coasting (engine braking)
  float maxSteerAngle = 30.0f;   // degrees
  float tiltForFullLock = 0.5f;  // g of sideways tilt for full lock (Tilt scheme)
  VehicleControls controls = VehicleControls::SteeringWheel;
  std::string throttleAxis = "Vertical";
  std::string steerAxis = "Horizontal";
  std::string accelerateButton = "Accelerate";
  std::string brakeButton = "Brake";
  std::string leftButton = "Left";
  std::string rightButton = "Right";

  float throttle = 0.0f;  // 0 .. 1, as read at the last physics step
  float brake = 0.0f;     // 0 .. 1
  float steer = 0.0f;     // -1 (left) .. 1 (right)
  float speed = 0.0f;     // km/h along the car's forward, negative backing up

  void FixedUpdate() override;

 private:
  void ReadControls();
  [[nodiscard]] float ReadSteer() const;
  void DriveWheels(bool parked);
};

}  // namespace platform
