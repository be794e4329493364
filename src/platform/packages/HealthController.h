#pragma once

#include "platform/packages/CharacterHealth.h"

namespace platform {

class Registry;

// The hero's health (one per scene): the character health with an optional regeneration that
// starts healthRecoveryDelay seconds after the last hit and runs until health is full again.
class HealthController final : public CharacterHealth {
 public:
  static void Register(Registry& registry);

  HealthController() = default;

  float healthRecovery = 0.0f;       // health points per second of game time; 0: no regeneration
  float healthRecoveryDelay = 0.0f;  // seconds after a hit before regeneration starts
  float recoveryWait = 0.0f;         // seconds still to wait before regenerating

  // The health controller on the first shown object, in scene order; null when there is none.
  [[nodiscard]] static HealthController* Find();

  void Update() override;

 protected:
  void OnDamaged() override { recoveryWait = healthRecoveryDelay; }
};

}  // namespace platform
