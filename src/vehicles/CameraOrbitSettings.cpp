/*
 * Registers the orbit camera's tuning values as a record, each field under its member name.
 * CameraRig::Orbit reads them and also writes one back: zoom input moves distance between
 * minDistance and maxDistance, so that value changes in use while the others act as constants
 * there.
 */
#include "vehicles/CameraOrbitSettings.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CameraOrbitSettings::Register(platform::Registry& r) {
  r.Record<CameraOrbitSettings>("Prowler::CameraOrbitSettings")
      .Field("distance", &CameraOrbitSettings::distance)
      .Field("horizontalSpeed", &CameraOrbitSettings::horizontalSpeed)
      .Field("verticalSpeed", &CameraOrbitSettings::verticalSpeed)
      .Field("distanceSpeed", &CameraOrbitSettings::distanceSpeed)
      .Field("minVerticalAngle", &CameraOrbitSettings::minVerticalAngle)
      .Field("maxVerticalAngle", &CameraOrbitSettings::maxVerticalAngle)
      .Field("minDistance", &CameraOrbitSettings::minDistance)
      .Field("maxDistance", &CameraOrbitSettings::maxDistance)
      .Field("orbitDamping", &CameraOrbitSettings::orbitDamping)
      .Field("distanceDamping", &CameraOrbitSettings::distanceDamping);
}

}  // namespace Prowler
