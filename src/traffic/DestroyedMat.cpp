/*
 * Keeps one shared holder reachable through a static reference, filled on Awake and emptied by
 * ResetStatics.
 */
#include "traffic/DestroyedMat.h"

#include "platform/core/Registry.h"
#include "platform/media/Material.h"

namespace Prowler {

platform::Ref<DestroyedMat> DestroyedMat::instance;

void DestroyedMat::Register(platform::Registry& r) {
  r.Component<DestroyedMat>("Prowler::DestroyedMat")
      .Field("DestroyedMaterial", &DestroyedMat::DestroyedMaterial)
      .Field("Explsoion", &DestroyedMat::Explsoion)
      .Static("instance", &DestroyedMat::instance);
}

void DestroyedMat::ResetStatics() { instance.Reset(); }

void DestroyedMat::Awake() {
  // Tests the reference first, so a second holder takes over only after a reset.
  if (!instance) instance = this;
}

}  // namespace Prowler
