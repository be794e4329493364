#pragma once

namespace platform {

// How RigidBody::AddForce and its kin read their vector.
enum class ForceMode {
  Force,           // N (N·m for torques), spread over the next physics step, scaled by the mass
  Acceleration,    // m/s² (rad/s²) over the next physics step, whatever the mass
  Impulse,         // N·s (N·m·s), applied at once, scaled by the mass
  VelocityChange,  // m/s (rad/s), applied at once, whatever the mass
};

}  // namespace platform
