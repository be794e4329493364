/*
 * Gathers the player components behind two calls, one to register them and one to reset their
 * class-wide state. Each type describes itself in its own static function; this code only passes
 * the registry along.
 */
#include "player/PlayerTypes.h"

#include "player/CharacterUIMode.h"
#include "player/ControlsSwitcher.h"
#include "player/DamageCaster.h"
#include "player/FTPSManager.h"
#include "player/GunMesh.h"
#include "player/HealthManager.h"
#include "player/HealthSystem.h"
#include "player/HeroControls.h"
#include "player/JumpAttack.h"
#include "player/PlayerLaser.h"
#include "player/PlayerWeapon.h"
#include "player/PowerIndicator.h"
#include "player/Projectiles.h"
#include "player/RayGun.h"
#include "player/ShootAttack.h"
#include "player/SprintAttack.h"

namespace Prowler {

// A new player component needs its own call here, since nothing in this code discovers types by
// itself.
void RegisterPlayerTypes(platform::Registry& registry) {
  FTPSManager::Register(registry);
  CharacterUIMode::Register(registry);
  ControlsSwitcher::Register(registry);
  HealthManager::Register(registry);
  HealthSystem::Register(registry);
  DamageCaster::Register(registry);
  GunMesh::Register(registry);
  PlayerLaser::Register(registry);
  PlayerWeapon::Register(registry);
  SprintAttack::Register(registry);
  JumpAttack::Register(registry);
  ShootAttack::Register(registry);
  RayGun::Register(registry);
  PlayerShoot::Register(registry);
  ShootBullet::Register(registry);
  BulletBehaviour::Register(registry);
  HeroControls::Register(registry);
  PowerIndicator::Register(registry);
}

// Class-wide state outlives the objects of a scene, so a player type that gains such state needs
// its reset added here.
void ResetPlayerStatics() {
  FTPSManager::ResetStatics();
  ControlsSwitcher::ResetStatics();
}

}  // namespace Prowler
