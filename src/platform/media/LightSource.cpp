/*
 * Publishes the light's intensity, colour and on state to the registry under their names.
 */
#include "platform/media/LightSource.h"

#include "platform/core/Registry.h"

namespace platform {

void LightSource::Register(Registry& r) {
  r.Component<LightSource>("LightSource")
      .Field("intensity", &LightSource::intensity)
      .Field("color", &LightSource::color)
      .Method("IsOn", &LightSource::IsOn);
}

}  // namespace platform
