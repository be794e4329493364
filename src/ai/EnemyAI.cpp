/*
 * Runs one hostile on two repeating routines: Hunt calls Check, which measures the distance to the
 * target and chases, holds or removes the enemy, while Shot fires volleys as long as Check leaves
 * shooting set. Damage comes in through Destroy or the grapple, and both lead to StartDeath and
 * then WaitForCarDestroy, which gives the reward and removes the body. Cardestroyed links these
 * paths: once set it is not cleared here, and it keeps a second death from starting.
 */
#include "ai/EnemyAI.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "ai/RandomEnemySpawner.h"
#include "mission/GameManager.h"
#include "mission/Level.h"
#include "platform/core/Engine.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/media/ShotEffect.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/BikeController.h"
#include "platform/packages/HealthController.h"
#include "platform/ui/Ease.h"
#include "platform/ui/Tween.h"
#include "state/GameConstants.h"
#include "traffic/DestroyedMat.h"

namespace Prowler {

namespace {

const platform::Color kKillTextColour{0.0f, 1.0f, 0.0f, 1.0f};

// The hero's health object is named as the receiver of its own damage. In a scene without a
// HealthController nothing happens.
void HurtHero(int amount) {
  platform::HealthController* health = platform::HealthController::Find();
  if (!health) return;
  health->TakeDamage(platform::DamageInfo{amount, platform::Ref<platform::GameObject>(&health->gameObject())});
}

}  // namespace

void EnemyAI::Register(platform::Registry& r) {
  r.Component<EnemyAI>("Prowler::EnemyAI")
      .Field("Player", &EnemyAI::Player)
      .Field("Agent", &EnemyAI::Agent)
      .Field("ChasingDistance", &EnemyAI::ChasingDistance)
      .Field("AttackDistance", &EnemyAI::AttackDistance)
      .Field("isAlert", &EnemyAI::isAlert)
      .Field("_anim", &EnemyAI::_anim)
      .Field("DestroyedMaterial", &EnemyAI::DestroyedMaterial)
      .Field("ExplosionAudio", &EnemyAI::ExplosionAudio)
      .Field("DestroyedMatScript", &EnemyAI::DestroyedMatScript)
      .Field("Cardestroyed", &EnemyAI::Cardestroyed)
      .Field("Meshes", &EnemyAI::Meshes)
      .Field("Rig", &EnemyAI::Rig)
      .Field("Factor", &EnemyAI::Factor)
      .Field("Guns", &EnemyAI::Guns)
      .Field("shooting", &EnemyAI::shooting)
      .Field("_level", &EnemyAI::_level)
      .Field("Health", &EnemyAI::Health)
      .Field("initialHealth", &EnemyAI::initialHealth)
      .Field("HealthBar", &EnemyAI::HealthBar)
      .Field("FlameThrower", &EnemyAI::FlameThrower)
      .Field("HealthReward", &EnemyAI::HealthReward)
      .Field("CashReward", &EnemyAI::CashReward)
      .Field("PointsReward", &EnemyAI::PointsReward)
      .Field("DestoryDistance", &EnemyAI::DestoryDistance)
      .Field("IsHammerEnemy", &EnemyAI::IsHammerEnemy)
      .Field("IceCrystal", &EnemyAI::IceCrystal)
      .Field("isDead", &EnemyAI::isDead)
      .Method("Destroy", &EnemyAI::Destroy)
      .Method("DestroyByHookHandler", &EnemyAI::DestroyByHookHandler)
      .Method("inflictDamage", &EnemyAI::inflictDamage);
}

void EnemyAI::Start() {
  // Kept as the full value against which the health bar is scaled, so it must be read before any
  // damage.
  initialHealth = static_cast<float>(Health);
  if (!Agent) Agent = GetComponent<platform::NavAgent>();
  if (!_anim) _anim = GetComponent<platform::Animator>();
  if (!DestroyedMatScript) DestroyedMatScript = DestroyedMat::instance;
  if (DestroyedMatScript) DestroyedMaterial = DestroyedMatScript->DestroyedMaterial;
  Player = GameConstants::Player;
  // Until this is set OnEnable starts nothing, which keeps the routines from being started twice
  // when the object first appears.
  started_ = true;
  StartRoutines();
}

// Hiding stops the routines; an enemy shown again hunts again, its volleys 3 seconds later.
void EnemyAI::OnEnable() {
  if (started_ && !Cardestroyed) StartRoutines();
}

void EnemyAI::OnDisable() { CancelInvoke(); }

void EnemyAI::StartRoutines() {
  // The delayed call checks Cardestroyed again because the enemy may die during the 3 seconds,
  // when volley_ does not yet hold this volley routine for StartDeath to stop.
  Invoke(
      [this] {
        if (!Cardestroyed) volley_ = StartRoutine(Shot());
      },
      kFirstVolley);
  StartRoutine(Hunt());
}

platform::Routine EnemyAI::Hunt() {
  for (;;) {
    Check();
    co_await platform::WaitSeconds(kHuntPeriod);
  }
}

// In bike mode the bike is hunted, but only when the scene has a bike; otherwise the check is
// skipped and the last target kept.
bool EnemyAI::RefreshTarget() {
  if (GameConstants::isBike) {
    if (!platform::Engine::Instance().FindObjectOfType<platform::BikeController>()) return false;
    Player = GameConstants::PlayerVehicle;
  } else {
    Player = GameConstants::Player;
  }
  return true;
}

// With the default distances an enemy at 250 m is removed, one at 20 m becomes alert and runs, and
// one at 9 m stops and fires. Before the game has started a living enemy does nothing.
void EnemyAI::Check() {
  if (!RefreshTarget()) return;
  if (!GameConstants::isGameStarted && !Cardestroyed) return;
  platform::GameObject* target = Player.Get();
  if (!target) return;
  const float distance = glm::distance(target->transform().position(), transform().position());
  // Alertness is only ever switched on, so an enemy that has noticed its target keeps chasing
  // beyond ChasingDistance, up to DestoryDistance.
  if (distance < static_cast<float>(ChasingDistance)) isAlert = true;
  // A dying enemy is removed by its own removal routine, which frees the slot once.
  if (!Cardestroyed && distance > static_cast<float>(DestoryDistance)) {
    RemoveFar();
    return;
  }
  if (!isAlert || Cardestroyed) return;
  if (distance < static_cast<float>(AttackDistance)) {
    HoldAndFire();
  } else {
    Chase(*target);
  }
  FaceTarget(*target);
}

void EnemyAI::RemoveFar() {
  // Set before the object is destroyed, so that a hit arriving in the meantime is ignored.
  Cardestroyed = true;
  ReleaseSlot();
  platform::Engine::Instance().Destroy(gameObject());
}

void EnemyAI::HoldAndFire() {
  SetAnim("isRunning", false);
  SetAnim("isFiring", true);
  if (platform::NavAgent* agent = Agent.Get(); agent && agent->enabled()) agent->isStopped = true;
  shooting = true;
}

void EnemyAI::Chase(const platform::GameObject& target) {
  if (platform::NavAgent* agent = Agent.Get(); agent && agent->enabled()) {
    agent->isStopped = false;
    agent->SetDestination(target.transform().position());
  }
  SetAnim("isRunning", true);
  SetAnim("isFiring", false);
  shooting = false;
}

void EnemyAI::FaceTarget(const platform::GameObject& target) {
  glm::vec3 look = target.transform().position();
  // Taking the enemy's own height keeps the turn level, so it does not tilt towards a target above
  // or below. With equal positions there is no direction to face, and the turn is skipped.
  look.y = transform().position().y;
  if (glm::distance(look, transform().position()) > 0.0f) transform().LookAt(look);
}

void EnemyAI::SetAnim(const char* parameter, bool value) {
  if (platform::Animator* anim = _anim.Get()) anim->SetBool(parameter, value);
}

// Deals kVolleyDamage once per volley, whatever the number of guns and whether or not a shot
// lands. The two waits of 1.5 s add up to 3 s between volleys, so the default cost to the hero is
// 2 points every 3 s.
platform::Routine EnemyAI::Shot() {
  for (;;) {
    if (!Cardestroyed && shooting) {
      platform::GameObject* target = Player.Get();
      for (const platform::Ref<platform::ShotEffect>& gun : Guns) {
        if (!gun) continue;
        if (target) {
          gun->FireAt(target->transform().position());
        } else {
          gun->Fire();
        }
      }
      HurtHero(kVolleyDamage);
      co_await platform::WaitSeconds(kVolleyHalf);
      co_await platform::WaitSeconds(kVolleyHalf);
    }
    // Waits a frame on every pass, so the loop still yields while the enemy is not shooting.
    co_await platform::EndOfFrame();
  }
}

void EnemyAI::inflictDamage() {
  HurtHero(kStrikeDamage);
  if (platform::GameObject* hero = GameConstants::Player.Get())
    if (platform::Animator* anim = hero->GetComponent<platform::Animator>()) anim->SetTrigger("GetHit");
}

// Any hit alerts the enemy, even from beyond ChasingDistance. Health stops at 0, and the bar
// shrinks along z: 100 health less 30 gives a scale of 0.7. The test on initialHealth avoids a
// division by zero.
void EnemyAI::TakeHealth(int damage) {
  isAlert = true;
  Health = std::max(Health - damage, 0);
  if (HealthBar && initialHealth > 0.0f)
    HealthBar->transform().SetLocalScale({1.0f, 1.0f, static_cast<float>(Health) / initialHealth});
}

void EnemyAI::Destroy(int damage) {
  // A negative amount would raise the health, so it is refused before anything changes.
  if (damage < 0) {
    platform::Debug::LogWarning(fmt::format("{}: damage of {} refused", gameObject().Path(), damage));
    return;
  }
  if (Cardestroyed) return;
  TakeHealth(damage);
  if (Health > 0) return;
  if (Agent) Agent->SetEnabled(false);
  StartDeath();
  SetAnim("isRunning", false);
  SetAnim("isFiring", false);
  StartRoutine(WaitForCarDestroy(platform::Ref<platform::GameObject>(&gameObject()), kRemovalDelay));
}

// What every death does: no longer a target, no bar, no fire, frozen.
void EnemyAI::StartDeath() {
  gameObject().SetTag("Untagged");
  if (HealthBar)
    if (platform::Transform* display = HealthBar->transform().parent()) display->gameObject().SetActive(false);
  if (FlameThrower) platform::Engine::Instance().Destroy(*FlameThrower);
  StopRoutine(volley_);
  Cardestroyed = true;
  shooting = false;
  if (IceCrystal) IceCrystal->SetActive(true);
  if (Agent) Agent->speed = 0.0f;
}

void EnemyAI::DestroyByHookHandler() {
  if (Cardestroyed) return;
  // Set at once, although the kill comes later, so that hits and a second grapple during the wait
  // are ignored.
  Cardestroyed = true;
  StartRoutine(Grapple());
}

// The agent stops after 0.5 s and the kill follows at 1.75 s. StartDeath is called without looking
// at Health, so an enemy with 300 health dies too, although only 100 is taken off.
platform::Routine EnemyAI::Grapple() {
  co_await platform::WaitSeconds(kGrappleStop);
  if (Agent) Agent->SetEnabled(false);
  co_await platform::WaitSeconds(kGrappleKill);
  TakeHealth(kGrappleDamage);
  SetAnim("isRunning", false);
  SetAnim("isFiring", false);
  SetAnim("isDead", true);
  StartDeath();
  if (platform::GameObject* target = Player.Get())
    platform::Tween::Move(gameObject(), target->transform().position(), kGrapplePull).SetEase(platform::Ease::InSine);
  // The body goes 0.2 + 1.2 + 1.8 = 3.2 s from here, just after the 3 s pull has ended.
  StartRoutine(WaitForCarDestroy(platform::Ref<platform::GameObject>(&gameObject()), kRemovalDelay));
}

// Both kinds of kill end here. After the delay the meshes are hidden and the pick-up, kill text
// and points are given; 3 s later the slot is freed, the open-world object is told and the body is
// destroyed.
platform::Routine EnemyAI::WaitForCarDestroy(platform::Ref<platform::GameObject> body, float delay) {
  isDead = true;
  SetAnim("isDead", true);
  co_await platform::WaitSeconds(delay);
  for (const platform::Ref<platform::Renderer>& mesh : Meshes) {
    if (!mesh) continue;
    mesh->SetEnabled(false);
    platform::Debug::Log("Force Added : " + mesh->gameObject().name());
  }
  DropPickUp();
  if (GameManager* manager = GameManager::Instance.Get()) manager->ShowKilledText("EnemyKilled", kKillTextColour);
  if (!_level) _level = GameManager::_level;
  if (Level* level = _level.Get()) level->UpdatePoints(PointsReward);
  co_await platform::WaitSeconds(kBodyWait1);
  co_await platform::WaitSeconds(kBodyWait2);
  ReleaseSlot();
  if (platform::Component* openWorld = GameManager::_OpenGamePlay.Get())
    platform::SendMessage(openWorld->gameObject(), "UpdateEnemyKilled", platform::Value(PointsReward));
  // The reference is tested again because the object may have gone during the waits.
  if (body) platform::Engine::Instance().Destroy(*body);
}

void EnemyAI::DropPickUp() {
  platform::Engine& engine = platform::Engine::Instance();
  // A roll below 50 picks health, any other cash. If the picked template is unset nothing drops;
  // the other one is not tried.
  const bool health = engine.random().Range(0, 100) < kHealthDropChance;
  const platform::TemplateRef& reward = health ? HealthReward : CashReward;
  if (reward) engine.Instantiate(*reward, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Each enemy frees its spawner slot once, however it goes.
void EnemyAI::ReleaseSlot() {
  if (slotReleased_) return;
  slotReleased_ = true;
  // The cast leaves any spawner that is not a RandomEnemySpawner alone.
  if (auto* spawner = dynamic_cast<RandomEnemySpawner*>(GameManager::_spawner.Get())) spawner->UpdateCounter();
}

}  // namespace Prowler
