/*
 * Runs the hero's aim check, beam and grab. A repeating check colours the crosshair and arms or
 * disarms the grab button; a grapple then reads that button, shows the beam for a set time and
 * casts a fresh ray to find its target. The beam is drawn each frame from two shared values: the
 * shooting flag, set by the gun, laser and rope calls, and the end point, set by the last grab ray
 * that struck an object.
 */
#include "player/PlayerLaser.h"

#include <optional>

#include "ai/EnemyAI.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/Animator.h"
#include "platform/media/Camera.h"
#include "platform/packages/CharacterHealth.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "player/GunMesh.h"
#include "player/PlayerWeapon.h"
#include "state/GameConstants.h"
#include "traffic/TrafficCar.h"

namespace Prowler {

namespace {

const platform::Color kOnEnemy{0.0f, 1.0f, 0.0f, 1.0f};
const platform::Color kOffEnemy{1.0f, 0.0f, 0.0f, 1.0f};

// Without a main camera the result is empty, so callers treat it like a ray that met nothing.
// Trigger colliders are ignored.
std::optional<platform::RaycastHit> CameraRay(int length, int mask) {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return std::nullopt;
  return platform::Physics::Raycast(camera->position(), camera->forward(), static_cast<float>(length), mask,
                                    platform::QueryTriggers::Ignore);
}

void SetInteractable(platform::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

void PlayerLaser::Register(platform::Registry& r) {
  r.Component<PlayerLaser>("Prowler::PlayerLaser")
      .Field("animator", &PlayerLaser::animator)
      .Field("start", &PlayerLaser::start)
      .Field("line", &PlayerLaser::line)
      .Field("particals", &PlayerLaser::particals)
      .Field("GamePlayer", &PlayerLaser::GamePlayer)
      .Field("mask", &PlayerLaser::mask)
      .Field("length", &PlayerLaser::length)
      .Field("shooting", &PlayerLaser::shooting)
      .Field("LaserAttack", &PlayerLaser::LaserAttack)
      .Field("Hand", &PlayerLaser::Hand)
      .Field("CrossHair", &PlayerLaser::CrossHair)
      .Field("_rope", &PlayerLaser::_rope)
      .Field("_ropebtn", &PlayerLaser::_ropebtn)
      .Field("StartPoint", &PlayerLaser::StartPoint)
      .Field("ShootBtn", &PlayerLaser::ShootBtn)
      .Field("BallShoot", &PlayerLaser::BallShoot)
      .Field("BallShootBtn", &PlayerLaser::BallShootBtn)
      .Field("end", &PlayerLaser::end)
      .Method("ShootLaser", &PlayerLaser::ShootLaser)
      .Method("ShootGun", &PlayerLaser::ShootGun)
      .Method("ThrowRope", &PlayerLaser::ThrowRope)
      .Method("ShootingEvent", &PlayerLaser::ShootingEvent)
      .Method("Stop", &PlayerLaser::Stop)
      .Method("EnableGun", &PlayerLaser::EnableGun)
      .Method("OnKickButtonDownEvent", &PlayerLaser::OnKickButtonDownEvent)
      .Method("AimCheck", &PlayerLaser::AimCheck)
      .Method("Grapple", &PlayerLaser::Grapple);
}

void PlayerLaser::Start() {
  if (!animator) animator = GetComponent<platform::Animator>();
  // The first check comes one period after the start; until then the crosshair and buttons keep
  // their scene state.
  InvokeRepeating([this] { AimCheck(); }, kAimPeriod, kAimPeriod);
  if (GameConstants::mode == GameMode::Survival) {
    // The buttons are shrunk to nothing rather than deactivated, because SetAim still presses one
    // and fires the gun only while the other is active.
    if (ShootBtn) ShootBtn->transform().SetLocalScale(glm::vec3(0.0f));
    if (BallShootBtn) BallShootBtn->transform().SetLocalScale(glm::vec3(0.0f));
  }
}

void PlayerLaser::Update() {
  platform::LineRenderer* beam = line.Get();
  if (!beam) return;
  // The line follows the flag every frame, so code that wants the beam shown or hidden has to
  // change the flag, not just the line.
  beam->SetEnabled(shooting);
  if (!shooting) return;
  beam->SetPositionCount(2);
  beam->SetPosition(0, StartPoint ? StartPoint->transform().position() : transform().position());
  beam->SetPosition(1, end);
}

void PlayerLaser::ShootLaser(bool shoot) {
  // Only a press chooses between laser and gun; a release leaves the last choice in place.
  if (shoot) LaserAttack = true;
  shooting = shoot;
}

void PlayerLaser::ShootGun(bool shoot) {
  if (shoot) LaserAttack = false;
  shooting = shoot;
}

void PlayerLaser::ThrowRope() {
  shooting = true;
  Invoke([this] { Stop(); }, kRopeTime);
}

void PlayerLaser::Stop() {
  shooting = false;
  // Hides the line at once instead of at the next Update.
  if (line) line->SetEnabled(false);
}

void PlayerLaser::EnableGun() {
  if (GunMesh* marker = GunMesh::Find(); marker && marker->GunMeshRef) marker->GunMeshRef->SetActive(true);
}

void PlayerLaser::OnKickButtonDownEvent() {
  if (animator) animator->SetTrigger("kick");
}

void PlayerLaser::AimCheck() {
  const auto hit = CameraRay(length, mask);
  // Null both for a miss and for a hit that carries no object, so the two are treated alike.
  const platform::GameObject* struck = hit ? hit->gameObject() : nullptr;
  SetAim(struck && struck->CompareTag("Enemy"), struck != nullptr);
}

void PlayerLaser::SetAim(bool onEnemy, bool hit) {
  if (CrossHair) CrossHair->color = onEnemy ? kOnEnemy : kOffEnemy;
  if (_rope) _rope->SetActive(onEnemy);
  if (onEnemy || hit) {
    SetInteractable(_ropebtn.Get(), onEnemy);
  } else if (_rope) {
    SetInteractable(_rope->GetComponent<platform::Button>(), false);
  }
  // In the other modes the aim does not touch the fire controls.
  if (GameConstants::mode != GameMode::Survival) return;
  // The survival gun fires for the hero only while it lives.
  const platform::GameObject& hero = GamePlayer ? *GamePlayer : gameObject();
  // Changed only after the crosshair and rope are set, so the hero's death affects the firing
  // below and not the aim display.
  if (const auto* health = hero.GetComponent<platform::CharacterHealth>(); health && health->isDead) onEnemy = false;
  if (ShootBtn) {
    if (onEnemy) {
      ShootBtn->Press();
    } else {
      ShootBtn->Release();
    }
  }
  if (PlayerWeapon* gun = BallShoot.Get()) {
    // Looking away stops the gun whatever the state of its button; starting it also needs that
    // button active in the scene.
    if (!onEnemy) {
      gun->shooot = false;
    } else if (BallShootBtn && BallShootBtn->activeInHierarchy()) {
      gun->shooot = true;
    }
  }
}

void PlayerLaser::Grapple() {
  // With no grab button assigned, the grapple is not held back.
  if (_ropebtn && !_ropebtn->interactable) return;
  // The rope is started before the target is known, so it shows for its full time even if the grab
  // meets nothing.
  ThrowRope();
  ShootingEvent();
}

void PlayerLaser::ShootingEvent() {
  // Casts its own ray because the last aim check can be up to a quarter of a second old.
  const auto hit = CameraRay(length, mask);
  if (!hit || !hit->gameObject()) return;
  // Set for whatever object was struck, so the beam also reaches a wall that cannot be grabbed.
  end = hit->point;
  platform::GameObject& struck = *hit->gameObject();
  // The ray may strike a collider on a child object, so the owner is looked for among its parents.
  // Enemies are tried before cars, and a grabbed enemy ends the search.
  if (auto* enemy = struck.GetComponentInParent<EnemyAI>()) {
    if (GunMesh* marker = GunMesh::Find(); marker && marker->GunMeshRef) {
      marker->GunMeshRef->SetActive(false);
      // The marker is looked up again when the time is up, so it is not held across the delay.
      Invoke([this] { EnableGun(); }, kGunHidden);
    }
    Throw();
    enemy->DestroyByHookHandler();
    return;
  }
  if (auto* car = struck.GetComponentInParent<TrafficCar>()) {
    Throw();
    // A kinematic body no longer responds to forces or collisions, so physics does not move the
    // car against the hook.
    if (auto* body = struck.GetComponentInParent<platform::RigidBody>()) body->isKinematic = true;
    car->DestroyByHookHandler();
  }
}

void PlayerLaser::Throw() {
  TurnToward(end);
  if (animator) {
    animator->SetBool("IsAiming", false);
    animator->SetTrigger("RopeThrow");
  }
}

void PlayerLaser::TurnToward(glm::vec3 point) {
  platform::GameObject* hero = GamePlayer ? GamePlayer.Get() : &gameObject();
  // The point is brought to the hero's own height so that it turns without tilting: for a hero at
  // height 0, a point at height 3 is treated as 0.
  point.y = hero->transform().position().y;
  // A point equal to the hero's position gives no direction to face, so the turn is skipped.
  if (point != hero->transform().position()) hero->transform().LookAt(point);
}

}  // namespace Prowler
