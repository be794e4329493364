#pragma once

#include <string>

#include "platform/core/Object.h"
#include "vehicles/CarEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

class PolicCarLights;

// One purchasable light bar of a car. Its stored status is keyed by the bar's object name, so
// bars with the same object name share it.
struct Light {
  PropStatus Status = PropStatus::Locked;  // stored
  platform::Ref<PolicCarLights> LightObj;  // the light bar on this car
  int LightPrice = 0;                      // cash

  // The stored status, or, when none is stored yet, the present one written under the key.
  void LoadLightStatus();
  void SaveLightStatus() const;
  // "lightStatus" followed by the light bar's object name; empty without a bar.
  [[nodiscard]] std::string StatusKey() const;

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
