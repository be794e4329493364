#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Tuning of a camera that circles its target under player input.
struct CameraOrbitSettings {
  float distance = 10.0f;           // m, wanted distance from the target; moved by the zoom axis
  float horizontalSpeed = 5.0f;     // degrees of yaw per unit of horizontal input
  float verticalSpeed = 2.5f;       // degrees of pitch per unit of vertical input
  float distanceSpeed = 10.0f;      // m per unit of zoom input
  float minVerticalAngle = -20.0f;  // degrees, lowest pitch
  float maxVerticalAngle = 80.0f;   // degrees, highest pitch
  float minDistance = 5.0f;         // m
  float maxDistance = 50.0f;        // m
  float orbitDamping = 4.0f;        // rotation smoothing rate, 1/s
  float distanceDamping = 4.0f;     // distance smoothing rate, 1/s

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
