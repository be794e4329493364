#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Tuning of a camera that trails behind and above its target.
struct CameraSmoothFollowSettings {
  float distance = 10.0f;        // m, horizontal distance behind the target
  float height = 5.0f;           // m above the target
  float viewHeightRatio = 0.5f;  // the camera looks at the target raised by height times this
  float heightDamping = 2.0f;    // height smoothing rate, 1/s
  float rotationDamping = 3.0f;  // yaw smoothing rate, 1/s
  bool followVelocity = true;    // face the direction of travel rather than the target's heading
  float velocityDamping = 5.0f;  // smoothing rate of the travel direction, 1/s

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
