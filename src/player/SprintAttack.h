#pragma once

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
class Collider;
class Registry;
}  // namespace platform

namespace Prowler {

// On the hero's sprint trigger volume: what the sprinting hero runs into is hit, a traffic car
// wrecked, an enemy hurt by 20.
class SprintAttack : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::AudioSource> WooshSound;
  platform::Ref<platform::AudioSource> SprintSound;

  static constexpr int kEnemyDamage = 20;
  static constexpr float kSprintSoundDelay = 0.2f;  // s after the woosh

  void SprintHandler();
  void sprintSound();
  void StopSound();

 protected:
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  [[nodiscard]] bool HeroSprinting() const;
};

}  // namespace Prowler
