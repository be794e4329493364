/*
 * Resolves a car's light bars by index with bounds-checked access and describes the record to the
 * registry.
 */
#include "vehicles/CarLights.h"

#include "platform/core/Registry.h"
#include "vehicles/PolicCarLights.h"

namespace Prowler {

PolicCarLights* CarLights::getCarLight() const { return getCarLightAtIndex(currentLight); }

// A negative or too large index throws std::out_of_range, since -1 becomes a huge size_t before
// at() checks it.
PolicCarLights* CarLights::getCarLightAtIndex(int index) const {
  return Lights.at(static_cast<std::size_t>(index)).LightObj.Get();
}

Light& CarLights::getCarLightProp() { return Lights.at(static_cast<std::size_t>(currentLight)); }

void CarLights::Register(platform::Registry& r) {
  Light::Register(r);
  r.Record<CarLights>("Prowler::CarLights")
      .Field("currentLight", &CarLights::currentLight)
      .Field("Lights", &CarLights::Lights);
}

}  // namespace Prowler
