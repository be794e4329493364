#pragma once

namespace platform {

// A spring with a damper, as a wheel's suspension uses it.
struct JointSpring {
  float spring = 35000.0f;      // N/m
  float damper = 4500.0f;       // N·s/m
  float targetPosition = 0.5f;  // where the spring rests under its share of the weight: 0 = fully
                                // compressed, 1 = fully extended
};

}  // namespace platform
