#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

class PlayerLaser;
class PlayerWeapon;
class ShootAttack;
class SprintAttack;

// On the hero: plays the attack controls of AttackBindings. Each key feeds its virtual button,
// so the keyboard and the on-screen buttons drive the same attacks: fire holds the twin gun,
// grapple throws the rope, jump attack starts the area attack, kick fires the kick animation
// (the melee weapon reads the kick button itself), sprint sounds the sprint. A dead hero (its
// health on the same object) attacks no more.
class HeroControls : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<PlayerLaser> Laser;        // these default to the ones on the hero or below it
  platform::Ref<PlayerWeapon> Weapon;
  platform::Ref<ShootAttack> AreaAttack;
  platform::Ref<SprintAttack> Sprint;
  bool firing = false;  // the fire button was held last frame (run time)

 protected:
  void Start() override;
  void Update() override;

 private:
  void FeedKeys();
  void SetFiring(bool held);
};

}  // namespace Prowler
