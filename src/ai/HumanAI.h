#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "ai/AIEnums.h"
#include "ai/CombatAtributes.h"
#include "ai/DetectionAttributes.h"
#include "ai/HealthAttributes.h"
#include "ai/MovementAttributes.h"
#include "ai/SFX.h"
#include "mission/CallBacks.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class NavAgent;
class Registry;
class RigidBody;
class Transform;
}  // namespace platform

namespace AIPackage {

class AI_SphereSensor;

// An on-foot character of a mission: a civilian who flees, a suspect who surrenders or a hostile
// who chases and shoots. One routine per character dispatches on AI_State to the routine of that
// state over a navigation agent and an animation controller; the character sees its target
// through the sensor it creates, takes damage by body part, dies by animation or ragdoll, and
// reports hits and deaths through callBacks. A Corvane_Hostile leaves all of this to the
// character kit's AI controller on its object and only mirrors that controller's health.
class HumanAI : public platform::Component {
 public:
  Type AI_Type = Type::Civilian;
  State AI_State = State::Idle;                      // current state; the scene's value is the first
  MovementType Movement_Type = MovementType::Random;  // order of patrol points while alerted
  DeathEffect DeathType = DeathEffect::Animation;
  Reaction HitReaction = Reaction::None;    // what a hit that leaves it alive triggers
  Reaction DeathReaction = Reaction::None;  // what its death reports
  Action OnPlayerDetection = Action::None;  // what seeing the target triggers
  HealthAttributes Health;
  CombatAtributes Combat;
  platform::Ref<AI_SphereSensor> Sensor;  // created when the level starts
  DetectionAttributes Detection;
  MovementAttributes Movment;
  SFX Effects;
  platform::Ref<platform::GameObject> target;  // written by the sensor
  Prowler::CallBacks callBacks;
  platform::Ref<platform::Collider> colliderTarget;  // the first target's volume, kept once found
  TargetStatus targetStatus = TargetStatus::Undetected;
  float fovAngle = 0.0f;  // last result of the view test
  glm::vec3 startPosition{0.0f};
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::Animator> anim;  // empty when the character has no animation controller
  AnimatorState animState = AnimatorState::Idle;
  platform::Ref<platform::AudioSource> sound;
  AnimatorState AnimState = AnimatorState::Idle;  // last animation state requested
  bool isArrested = false;
  bool isDead = false;  // the death sequence has started
  std::vector<platform::Ref<platform::RigidBody>> components;  // bodies of the last ragdoll switch

  static constexpr int kSensorLayer = 2;                 // ignore-raycast: shots pass the sensor
  static constexpr int kShotProofLayer = 14;             // shots that hit this layer deal nothing
  static constexpr float kShotRange = 30.0f;             // m
  static constexpr float kAimHeight = 1.0f;              // m above the target's feet it looks at
  static constexpr float kShotRise = 0.3f;               // m added to the shot's direction height
  static constexpr float kMuzzleFlashTime = 0.5f;        // s the flash shows per shot
  static constexpr float kDefaultStoppingDistance = 2.0f;  // m, for agents that have none
  static constexpr float kArrivalSlack = 1.0f;           // m beyond the stopping distance
  static constexpr float kPatrolLookOut = 0.5f;          // s of real time between patrol checks
  static constexpr float kBodyRemovalDelay = 3.0f;       // s from death to the object's removal
  static constexpr float kVolumeRemovalDelay = 0.2f;     // s from death to its volumes' removal
  static constexpr float kAiRemovalDelay = 1.0f;         // s after that until the AI is removed

  // One hit at a part of the body.
  void ApplyDamage(DamagePoint hitAt);
  [[nodiscard]] bool canSeeTarget();
  [[nodiscard]] bool onFovAngle();
  [[nodiscard]] float TargetDistance() const;
  // The head bone of the target's humanoid animation controller, or null.
  [[nodiscard]] platform::Transform* headTarget() const;
  [[nodiscard]] bool AgentStopping() const;
  [[nodiscard]] bool AgentDone() const;
  // Every body under the character kinematic (animation drives the limbs) or free (it falls).
  void RagdollTrue();
  void RagdollFalse();
  // Requests an animation state: sets the controller's six state flags.
  void SetAnimator(AnimatorState state);
  // Requests `state` after `time` seconds.
  platform::Routine GoBackToPrevState(AnimatorState state, float time);

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Initialise();
  void CreateSensor();
  void SetRagdoll(bool kinematic);
  void CanSeeTargetReaction();
  void ReportHit();
  void ReportDeath();
  void StopAgent();
  // Heads for `point` at `speed` (acceleration alike) and resumes the agent; a missing point
  // keeps the last destination.
  void HeadFor(const platform::GameObject* point, float speed);
  void SetDestination(const platform::GameObject* point);
  [[nodiscard]] bool Arrived() const;
  [[nodiscard]] platform::GameObject* NextAlertPoint();
  void Die();
  void LookAtTarget();
  [[nodiscard]] float PackageHealth() const;

  platform::Routine Dispatcher();
  platform::Routine IdleRoutine();
  platform::Routine PatrolRoutine();
  platform::Routine AlertRoutine();
  platform::Routine ChaseRoutine();
  platform::Routine AttackRoutine();
  platform::Routine FireOneShot();
  platform::Routine EscapeRoutine();
  platform::Routine ArrestRoutine();
  platform::Routine DeathRoutine();
  void RemoveAI();
};

}  // namespace AIPackage
