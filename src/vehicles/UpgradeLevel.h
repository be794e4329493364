#pragma once

namespace Prowler {

// One step of a car's upgrade ladder; the garage shows each value against the game-wide maxima.
struct UpgradeLevel {
  float Accelration = 0.0f;
  float TopSpeed = 0.0f;    // km/h
  float BrakeForce = 0.0f;
  float Sheild = 0.0f;      // shield points
  int UpgradePrice = 0;     // cash price of reaching this step
};

}  // namespace Prowler
