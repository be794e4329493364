#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "platform/core/Routine.h"
#include "traffic/DetectionAttributes.h"
#include "traffic/HealthAttributes.h"
#include "traffic/MovementAttributes.h"
#include "traffic/OpponentCarEnums.h"

namespace platform {
class Collider;
class Material;
class NavAgent;
class PathFollower;
class Registry;
class Renderer;
class WaypointPath;
}  // namespace platform

namespace MyCarAI {

// A hostile car of a mission, chased and rammed by the police car or hit by the hero's attacks.
// It drives its patrol paths with the path follower (through the navigation agent on its object),
// runs a small state machine (idle, patrol, escape, busted, destroyed), loses health to shots and
// ram hits, blows apart when it dies, and reports its fate to the mission through its hooks.
//
// The state routine runs one routine per state to its end and then looks at State again. A hit
// that leaves the car alive puts it in OnHit; a body tagged with "Player" entering its trigger
// volume makes it escape. The end of a path is PathOver, which the follower's end-of-path hook
// sets (or anything outside).
class OpponentCarAI : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::shared_ptr<platform::Material> DestroyedMaterial;  // every body part's material once blown up
  OpponentState State = OpponentState::Idle;
  OpponentState OnHit = OpponentState::Idle;  // taken after a hit that leaves the car alive
  EscapePathType EscapeType = EscapePathType::Fixed;
  Reaction OnDeath = Reaction::None;
  Reaction OnArrest = Reaction::None;
  platform::Ref<platform::GameObject> DestroyEffect;  // shown when busted or destroyed; optional
  platform::Ref<platform::GameObject> BrakeLight;     // the brake-light mesh
  std::shared_ptr<platform::Material> BrakeMaterial;  // the brake light's material while braking
  std::vector<platform::Ref<platform::GameObject>> Wheels;  // wheel meshes, spun while moving
  MovementAttributes Movement;
  DetectionAttributes Detection;
  HealthAttributes Health;
  platform::Hook<> OnLevelFail;      // the LevelFail reaction, and a patrol list that runs out
  platform::Hook<> OnLevelComplete;  // the LevelComplete reaction
  platform::Hook<> IncKillCount;     // the IncKillCount reaction
  std::vector<platform::Ref<platform::Renderer>> Meshes;  // body parts thrown apart on death
  bool PathOver = false;  // the current path has been driven to its end

  // One shot: BulletDamage off the health and the "Car Destroyed" banner. Ignored once dead.
  void ApplyBulletDamage();
  // One ram hit of Damage. Ignored once dead.
  void ApplyCollisonDamage(float Damage);

  static constexpr float kMarkerRemovalDelay = 2.0f;  // s from busted or dead to minimap removal
  static constexpr float kBlowUpDelay = 0.1f;         // s from death to the parts flying apart
  static constexpr float kRemovalDelay = 3.0f;        // s from death to the car's removal
  static constexpr float kPatrolCheckPeriod = 0.5f;   // s of real time between patrol checks

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnDestroy() override;

 private:
  void AfterHit();
  void StartStateRoutine();
  platform::Routine StateRoutine();
  platform::Routine IdleRoutine();
  platform::Routine PatrolRoutine();
  platform::Routine EscapeRoutine();
  platform::Routine BustedRoutine();
  platform::Routine DeathRoutine();
  platform::Routine RemovalRoutine();

  // On: the car stands (wheels still) with the brake material lit; off: under way.
  void Brake(bool on);
  // Enables the navigation agent and lets it drive (a stop from an earlier leg is lifted).
  void ReleaseAgent();
  // Stops the navigation agent; `disable` also takes it off the navigation surface.
  void HoldAgent(bool disable);
  // Gives the follower the waypoint path on `pathObject`, driving to its first point first;
  // false when there is no such path.
  bool GiveFollower(platform::GameObject* pathObject);
  // The car's end: stop driving, take the minimap marker off later, show the effect.
  void Wreck();
  void ApplyReaction(Reaction reaction);
  void SpinWheels();

  bool isDead = false;      // the death sequence has run
  bool isArrested = false;  // the busted sequence has run
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::PathFollower> mover;
  std::shared_ptr<platform::Material> OrignalMaterial;  // the brake light's material when not braking
  bool isMoving = false;  // under way: the wheels spin
  platform::RoutineHandle stateRoutine_;
  platform::Hook<>::ListenerId pathEndListener_ = 0;  // on mover's end-of-path hook; 0: none
};

}  // namespace MyCarAI
