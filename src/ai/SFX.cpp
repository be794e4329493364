/*
 * Exposes the sounds and object references of an SFX record to the registry, each under its own
 * field name.
 */
#include "ai/SFX.h"

#include "platform/core/Registry.h"
#include "platform/media/AudioClip.h"

namespace AIPackage {

void SFX::Register(platform::Registry& r) {
  r.Record<SFX>("AIPackage::SFX")
      .Field("HitSound", &SFX::HitSound)
      .Field("DeathSound", &SFX::DeathSound)
      .Field("FireSound", &SFX::FireSound)
      .Field("MuzzleFlash", &SFX::MuzzleFlash)
      .Field("Gun", &SFX::Gun);
}

}  // namespace AIPackage
