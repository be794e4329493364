#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class GameObject;
class Registry;
}  // namespace platform

namespace AIPackage {

// An on-foot character's sounds and effect objects.
struct SFX {
  std::shared_ptr<platform::AudioClip> HitSound;
  std::shared_ptr<platform::AudioClip> DeathSound;
  std::shared_ptr<platform::AudioClip> FireSound;
  platform::Ref<platform::GameObject> MuzzleFlash;  // shown while a shot is fired
  platform::Ref<platform::GameObject> Gun;          // the weapon

  static void Register(platform::Registry& registry);
};

}  // namespace AIPackage
