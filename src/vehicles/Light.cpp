/*
 * Builds a light bar's storage key and passes its status to and from the shared stored-status
 * helpers.
 */
#include "vehicles/Light.h"

#include "platform/core/Registry.h"
#include "vehicles/StoredStatus.h"
#include "vehicles/PolicCarLights.h"

namespace Prowler {

// A bar object named "Bar1" gives "lightStatusBar1"; renaming the object therefore changes the key
// and leaves the old status behind.
std::string Light::StatusKey() const {
  return LightObj ? "lightStatus" + LightObj->gameObject().name() : std::string();
}

void Light::LoadLightStatus() { LoadStoredStatus(StatusKey(), Status); }

void Light::SaveLightStatus() const { SaveStoredStatus(StatusKey(), Status); }

void Light::Register(platform::Registry& r) {
  r.Record<Light>("Prowler::Light")
      .Field("Status", &Light::Status)
      .Field("LightObj", &Light::LightObj)
      .Field("LightPrice", &Light::LightPrice);
}

}  // namespace Prowler
