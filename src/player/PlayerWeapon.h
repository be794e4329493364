#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The twin gun: while shooot is set, every frame schedules a pair of physical bullets (one from
// each muzzle) 0.2 seconds later and pulses the gun models.
class PlayerWeapon : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::TemplateRef bullet;  // a volume and a physics body
  platform::Ref<platform::GameObject> bulletSpawn;   // muzzles; each one's parent carries the
  platform::Ref<platform::GameObject> bulletSpawn1;  // volume its bullets pass through
  platform::Ref<platform::GameObject> gun1;          // models with a scale-pulse animation
  platform::Ref<platform::GameObject> gun2;
  float bulletSpeed = 30.0f;  // impulse per unit of bullet mass along the muzzle's forward
  float lifeTime = 1.5f;      // s
  bool shooot = false;

  static constexpr float kFireDelay = 0.2f;  // s from a frame of firing to its pair of bullets

  void shooting(bool shoot);
  void shoooot();

 protected:
  void Update() override;

 private:
  void FireFrom(const platform::GameObject& muzzle);
  void SetPulse(bool on);
};

}  // namespace Prowler
