#pragma once

#include <vector>

#include "vehicles/Light.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A car's light bars and the one mounted.
struct CarLights {
  int currentLight = 0;  // index into Lights; stored
  std::vector<Light> Lights;

  [[nodiscard]] PolicCarLights* getCarLight() const;
  [[nodiscard]] PolicCarLights* getCarLightAtIndex(int index) const;
  [[nodiscard]] Light& getCarLightProp();
  [[nodiscard]] int TotalLights() const noexcept { return static_cast<int>(Lights.size()); }

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
