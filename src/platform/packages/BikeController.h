#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class CharacterMotor;
class Registry;

// The rideable bike, moved through the CharacterMotor on its object by the same virtual axes as
// the hero: "Vertical" forward opens the throttle (up to maxSpeed at `acceleration`), backward
// brakes (at brakeDeceleration, down to a halt); with neither it coasts down at
// coastDeceleration. "Horizontal" steers at up to turnSpeed, less when slow (a bike standing
// still does not turn). It falls under the physics world's gravity. Its own camera, when set,
// rides cameraDistance behind and cameraHeight above it, looking at it. Hidden, it comes to rest.
class BikeController final : public Component {
 public:
  static void Register(Registry& registry);

  float maxSpeed = 20.0f;           // m/s
  float acceleration = 6.0f;        // m/s² at full throttle
  float brakeDeceleration = 12.0f;  // m/s² at full brake
  float coastDeceleration = 1.5f;   // m/s² with neither throttle nor brake
  float turnSpeed = 90.0f;          // degrees/s at full steer, once at fullTurnSpeed or faster
  float fullTurnSpeed = 4.0f;       // m/s
  Ref<GameObject> bikeCamera;
  float cameraDistance = 5.0f;      // m behind
  float cameraHeight = 2.0f;        // m above
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  float speed = 0.0f;          // m/s forward
  float verticalSpeed = 0.0f;  // m/s, up positive
  bool isGrounded = false;

  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Accelerate(float throttle, float seconds);
  void Steer(float steer, float seconds);
  void Ride(CharacterMotor& motor, float seconds);
};

}  // namespace platform
