/*
 * Registers the follow tuning with the platform registry as a record, pairing each text name with
 * the struct member it reads and writes. A member added to the struct stays unknown to the
 * registry until it gets a Field line here.
 */
#include "vehicles/CameraSmoothFollowSettings.h"

#include "platform/core/Registry.h"

namespace Prowler {

void CameraSmoothFollowSettings::Register(platform::Registry& r) {
  r.Record<CameraSmoothFollowSettings>("Prowler::CameraSmoothFollowSettings")
      .Field("distance", &CameraSmoothFollowSettings::distance)
      .Field("height", &CameraSmoothFollowSettings::height)
      .Field("viewHeightRatio", &CameraSmoothFollowSettings::viewHeightRatio)
      .Field("heightDamping", &CameraSmoothFollowSettings::heightDamping)
      .Field("rotationDamping", &CameraSmoothFollowSettings::rotationDamping)
      .Field("followVelocity", &CameraSmoothFollowSettings::followVelocity)
      .Field("velocityDamping", &CameraSmoothFollowSettings::velocityDamping);
}

}  // namespace Prowler
