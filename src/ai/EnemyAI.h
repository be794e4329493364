#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace platform {
class Animator;
class AudioSource;
class Material;
class NavAgent;
class Registry;
class Renderer;
class ShotEffect;
}  // namespace platform

namespace Prowler {

class DestroyedMat;
class Level;

// The hostile of hero-power, survival and open-world play: notices the hero within
// ChasingDistance, runs at it over the navigation surface, stops within AttackDistance and fires
// volleys that hurt the hero, and falls to the hero's attacks. On death it drops a health or cash
// pick-up, shows the kill text, adds its points to the level and frees its spawner slot; one left
// farther than DestoryDistance behind the hero is removed without reward. Cardestroyed (dead or
// being removed) turns every later hit, grapple and removal into nothing.
class EnemyAI : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> Player;  // the hunted object, refreshed every check
  platform::Ref<platform::NavAgent> Agent;     // its own; without one it stands still
  int ChasingDistance = 30;                    // m
  int AttackDistance = 10;                     // m
  bool isAlert = false;
  platform::Ref<platform::Animator> _anim;  // bools "isRunning", "isFiring", "isDead"
  std::shared_ptr<platform::Material> DestroyedMaterial;
  platform::Ref<platform::AudioSource> ExplosionAudio;
  platform::Ref<DestroyedMat> DestroyedMatScript;
  bool Cardestroyed = false;
  std::vector<platform::Ref<platform::Renderer>> Meshes;  // hidden on death
  platform::Ref<platform::GameObject> Rig;
  int Factor = 0;
  std::vector<platform::Ref<platform::ShotEffect>> Guns;  // one shot each per volley
  bool shooting = false;                                  // within attack distance
  platform::Ref<Level> _level;
  int Health = 100;
  float initialHealth = 100.0f;
  platform::Ref<platform::GameObject> HealthBar;  // scaled along z; its parent is the whole display
  platform::Ref<platform::GameObject> FlameThrower;
  platform::TemplateRef HealthReward;
  platform::TemplateRef CashReward;
  int PointsReward = 100;
  int DestoryDistance = 200;  // m
  bool IsHammerEnemy = false;
  platform::Ref<platform::GameObject> IceCrystal;
  bool isDead = false;  // the removal routine has started (run time)

  static constexpr float kHuntPeriod = 0.25f;     // s between hunting checks
  static constexpr float kFirstVolley = 3.0f;     // s from the level start to the volley routine
  static constexpr float kVolleyHalf = 1.5f;      // s, twice between volleys
  static constexpr int kVolleyDamage = 2;         // to the hero per volley
  static constexpr int kStrikeDamage = 100;       // to the hero per close-range strike
  static constexpr int kGrappleDamage = 100;
  static constexpr float kGrappleStop = 0.5f;     // s from the grab to the agent's stop
  static constexpr float kGrappleKill = 1.25f;    // s more to the kill
  static constexpr float kGrapplePull = 3.0f;     // s the body is pulled to the hero
  static constexpr float kRemovalDelay = 0.2f;    // s from the death to the pick-up
  static constexpr float kBodyWait1 = 1.2f;       // s, then kBodyWait2, before the body goes
  static constexpr float kBodyWait2 = 1.8f;
  static constexpr int kHealthDropChance = 50;    // of 100

  // A hit of `damage` health; a negative amount is refused with a log line.
  void Destroy(int damage);
  // The grapple kill: the enemy is stopped, pulled to the hero and killed whatever its health.
  void DestroyByHookHandler();
  // A close-range strike on the hero.
  void inflictDamage();
  platform::Routine Shot();
  platform::Routine WaitForCarDestroy(platform::Ref<platform::GameObject> body, float delay);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartRoutines();
  platform::Routine Hunt();
  platform::Routine Grapple();
  void Check();
  [[nodiscard]] bool RefreshTarget();
  void Chase(const platform::GameObject& target);
  void HoldAndFire();
  void FaceTarget(const platform::GameObject& target);
  void TakeHealth(int damage);
  void StartDeath();
  void SetAnim(const char* parameter, bool value);
  void RemoveFar();
  void ReleaseSlot();
  void DropPickUp();

  platform::RoutineHandle volley_;
  bool slotReleased_ = false;
  bool started_ = false;
};

}  // namespace Prowler
