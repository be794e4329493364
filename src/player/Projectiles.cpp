/*
 * Moves two kinds of projectile by the main camera and applies the damage of a third. PlayerShoot
 * works in physics steps, ShootBullet in frames scaled by elapsed time, and BulletBehaviour only
 * reacts to contacts. The three share no state.
 */
#include "player/Projectiles.h"

#include "ai/EnemyAI.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace Prowler {

void PlayerShoot::Register(platform::Registry& r) {
  r.Component<PlayerShoot>("Prowler::PlayerShoot")
      .Field("rb", &PlayerShoot::rb)
      .Field("player", &PlayerShoot::player)
      .Field("offset", &PlayerShoot::offset)
      .Method("destroy", &PlayerShoot::destroy);
}

void PlayerShoot::FixedUpdate() {
  if (!rb) rb = GetComponent<platform::RigidBody>();
  // The push needs no camera, so it goes on even when the steering below is skipped.
  if (rb) rb->AddForce(transform().forward() * kPush);
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  const glm::vec3 aim = camera->forward() * kAhead + offset;
  transform().SetPosition(platform::MoveTowards(transform().position(), aim, kMaxStep));
}

void PlayerShoot::destroy() { gameObject().SetActive(false); }

void ShootBullet::Register(platform::Registry& r) {
  r.Component<ShootBullet>("Prowler::ShootBullet").Field("speed", &ShootBullet::speed).Field("c", &ShootBullet::c);
}

void ShootBullet::Update() {
  if (!c) c = platform::Camera::main();
  if (!c) return;
  // The camera's position is read anew each frame, so the flight follows a moving camera. At speed
  // 10 a frame of 0.02 s covers 0.2 m.
  transform().SetPosition(
      platform::MoveTowards(transform().position(), c->position(), speed * platform::Time::deltaTime()));
}

void BulletBehaviour::Register(platform::Registry& r) {
  r.Component<BulletBehaviour>("Prowler::BulletBehaviour").Field("damage", &BulletBehaviour::damage);
}

void BulletBehaviour::OnCollisionEnter(const platform::Collision& collision) {
  platform::GameObject* other = collision.gameObject.Get();
  if (spent_ || !other || !other->CompareTag("Enemy")) return;
  // Set before the damage, so that a further contact arriving before the removal cannot hurt
  // twice. A tagged object without EnemyAI still uses up the bullet.
  spent_ = true;
  if (auto* enemy = other->GetComponent<EnemyAI>()) enemy->Destroy(damage);
  platform::Engine::Instance().Destroy(gameObject());
}

}  // namespace Prowler
