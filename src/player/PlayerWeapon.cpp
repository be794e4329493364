/*
 * Turns a held fire flag into a stream of paired shots. Each frame copies shooot to the gun pulses
 * and, while it is set, queues one shoooot() call, which sends a bullet from each muzzle through
 * FireFrom(). Clearing the flag stops new pairs, but those already queued still leave.
 */
#include "player/PlayerWeapon.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace Prowler {

void PlayerWeapon::Register(platform::Registry& r) {
  r.Component<PlayerWeapon>("Prowler::PlayerWeapon")
      .Field("bullet", &PlayerWeapon::bullet)
      .Field("bulletSpawn", &PlayerWeapon::bulletSpawn)
      .Field("bulletSpawn1", &PlayerWeapon::bulletSpawn1)
      .Field("gun1", &PlayerWeapon::gun1)
      .Field("gun2", &PlayerWeapon::gun2)
      .Field("bulletSpeed", &PlayerWeapon::bulletSpeed)
      .Field("lifeTime", &PlayerWeapon::lifeTime)
      .Field("shooot", &PlayerWeapon::shooot)
      .Method("shooting", &PlayerWeapon::shooting)
      .Method("shoooot", &PlayerWeapon::shoooot);
}

void PlayerWeapon::shooting(bool shoot) { shooot = shoot; }

void PlayerWeapon::Update() {
  SetPulse(shooot);
  // One pair is queued per frame, so the rate follows the frame rate: at 60 frames a second about
  // 12 pairs are waiting at once.
  if (shooot) Invoke([this] { shoooot(); }, kFireDelay);
}

void PlayerWeapon::SetPulse(bool on) {
  for (const auto& gun : {gun1, gun2})
    if (gun)
      if (auto* pulse = gun->GetComponent<platform::Animation>()) pulse->SetEnabled(on);
}

void PlayerWeapon::shoooot() {
  if (bulletSpawn) FireFrom(*bulletSpawn);
  if (bulletSpawn1) FireFrom(*bulletSpawn1);
}

void PlayerWeapon::FireFrom(const platform::GameObject& muzzle) {
  if (!bullet) return;
  platform::Engine& engine = platform::Engine::Instance();
  const platform::Transform& spot = muzzle.transform();
  platform::GameObject* shot = engine.Instantiate(*bullet, spot.position(), spot.rotation());
  if (!shot) return;
  // Exempted before the push, so that the bullet does not strike the volume its muzzle hangs on.
  if (platform::Transform* holder = spot.parent()) {
    auto* own = shot->GetComponent<platform::Collider>();
    auto* theirs = holder->gameObject().GetComponent<platform::Collider>();
    if (own && theirs) platform::Physics::IgnoreCollision(*own, *theirs);
  }
  // Yaw comes from the weapon, pitch and roll from the new bullet: (10, 95, 0) on a weapon with
  // yaw 90 becomes (10, 90, 0). The push below still follows the muzzle's own forward.
  const glm::vec3 euler = shot->transform().eulerAngles();
  shot->transform().SetEulerAngles({euler.x, transform().eulerAngles().y, euler.z});
  if (auto* body = shot->GetComponent<platform::RigidBody>())
    body->AddForce(spot.forward() * bulletSpeed, platform::ForceMode::Impulse);
  engine.Destroy(*shot, lifeTime);
}

}  // namespace Prowler
