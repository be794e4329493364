#include "vehicles/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "vehicles/PolicCarLights.h"

namespace Prowler {

std::string Light::StatusKey() const {
  return LightObj ? "lightStatus" + LightObj->gameObject().name() : std::string();
}

void Light::LoadLightStatus() {
  const std::string key = StatusKey();
  if (key.empty()) return;
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  if (prefs.HasKey(key))
    Status = static_cast<PropStatus>(prefs.GetInt(key, static_cast<int>(Status)));
  else
    SaveLightStatus();
}

void Light::SaveLightStatus() const {
  const std::string key = StatusKey();
  if (!key.empty()) platform::Engine::Instance().prefs().SetInt(key, static_cast<int>(Status));
}

void Light::Register(platform::Registry& r) {
  r.Record<Light>("Prowler::Light")
      .Field("Status", &Light::Status)
      .Field("LightObj", &Light::LightObj)
      .Field("LightPrice", &Light::LightPrice);
}

}  // namespace Prowler
