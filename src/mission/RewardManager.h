#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class AudioSource;
class Registry;
}  // namespace platform

namespace Prowler {

// An in-level pickup: a coin worth 100 cash or a health pack. Only the player's trigger volume
// (tagged "PlayerAITrigger") collects it; it then hides its model and goes 5 seconds later, so
// its sound can finish. The health pack's 100 health is for the hero's health controller, which
// comes with the player's health: until then a health pack is collected without healing.
class RewardManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::TemplateRef onCoinCollectParticles;  // optional
  platform::Ref<platform::AudioSource> coinSound;  // the pickup's own sound source (run time)
  bool Coin = true;                                // true: coin; false: health pack
  bool collected = false;                          // paid once; later entries are ignored (run time)

 protected:
  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Prowler
