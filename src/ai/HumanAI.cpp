/*
 * Runs an on-foot character as a state machine. Dispatcher reads AI_State and awaits the routine
 * for it; that routine ends by writing the next state, or on noticing that other code has changed
 * it. ApplyDamage comes from outside this loop and either changes the state or stops all routines
 * and starts the death sequence. FixedUpdate also turns the state to Dead when health has run out.
 * A Corvane_Hostile character has no Dispatcher: its health is read from a platform AiController,
 * and damage is passed to it as a message.
 */
#include "ai/HumanAI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "ai/AI_SphereSensor.h"
#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/AiController.h"
#include "platform/packages/DamageInfo.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace AIPackage {

namespace {

constexpr const char* kKillText = "Enemy Killed";
constexpr platform::Color kKillTextColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The six state flags of the animation controller, in the order they are set.
struct AnimatorFlags {
  bool idle = false;
  bool dead = false;
  bool walking = false;
  bool running = false;
  bool firing = false;
  bool arrested = false;
};

// Sets at most one flag. States without a case, such as None, leave all six off.
[[nodiscard]] AnimatorFlags FlagsFor(AnimatorState state) {
  AnimatorFlags flags;
  switch (state) {
    case AnimatorState::Idle: flags.idle = true; break;
    case AnimatorState::Run: flags.running = true; break;
    case AnimatorState::Walk: flags.walking = true; break;
    case AnimatorState::Shoot: flags.firing = true; break;
    case AnimatorState::Dead: flags.dead = true; break;
    case AnimatorState::Surrender: flags.arrested = true; break;
    default: break;
  }
  return flags;
}

// These three states are remembered in AnimState but leave the animator's flags as they were. None
// is not among them, so it clears the flags, which the ragdoll death relies on.
[[nodiscard]] bool ChangesFlags(AnimatorState state) {
  return state != AnimatorState::Crouch && state != AnimatorState::Aim && state != AnimatorState::TakeHit;
}

// Action::None keeps the current state, so a character set up that way carries on after seeing its
// target.
[[nodiscard]] State StateOnSight(Action action, State current) {
  switch (action) {
    case Action::Escape: return State::Escape;
    case Action::Attack: return State::Attack;
    case Action::Surrender: return State::Arrest;
    case Action::Chase: return State::Chase;
    case Action::Alert: return State::Alert;
    case Action::None: break;
  }
  return current;
}

// The callback a death reports; None for the reactions that report nothing.
[[nodiscard]] Prowler::CallBackType DeathCallBack(Reaction reaction) {
  switch (reaction) {
    case Reaction::KillCount: return Prowler::CallBackType::Inc_KillCount;
    case Reaction::Surrender: return Prowler::CallBackType::ObjectiveComplete;
    case Reaction::LevelFail: return Prowler::CallBackType::LevelFailed;
    case Reaction::LevelComplete: return Prowler::CallBackType::LevelComplete;
    default: return Prowler::CallBackType::None;
  }
}

[[nodiscard]] glm::vec3 PositionOf(const platform::GameObject& object) { return object.transform().position(); }

}  // namespace

void HumanAI::Register(platform::Registry& r) {
  r.Component<HumanAI>("AIPackage::HumanAI")
      .Field("AI_Type", &HumanAI::AI_Type)
      .Field("AI_State", &HumanAI::AI_State)
      .Field("Movement_Type", &HumanAI::Movement_Type)
      .Field("DeathType", &HumanAI::DeathType)
      .Field("HitReaction", &HumanAI::HitReaction)
      .Field("DeathReaction", &HumanAI::DeathReaction)
      .Field("OnPlayerDetection", &HumanAI::OnPlayerDetection)
      .Field("Health", &HumanAI::Health)
      .Field("Combat", &HumanAI::Combat)
      .Field("Sensor", &HumanAI::Sensor)
      .Field("Detection", &HumanAI::Detection)
      .Field("Movment", &HumanAI::Movment)
      .Field("Effects", &HumanAI::Effects)
      .Field("target", &HumanAI::target)
      .Field("callBacks", &HumanAI::callBacks)
      .Field("colliderTarget", &HumanAI::colliderTarget)
      .Field("targetStatus", &HumanAI::targetStatus)
      .Field("fovAngle", &HumanAI::fovAngle)
      .Field("startPosition", &HumanAI::startPosition)
      .Field("agent", &HumanAI::agent)
      .Field("anim", &HumanAI::anim)
      .Field("animState", &HumanAI::animState)
      .Field("sound", &HumanAI::sound)
      .Field("AnimState", &HumanAI::AnimState)
      .Field("isArrested", &HumanAI::isArrested)
      .Field("isDead", &HumanAI::isDead)
      .Field("components", &HumanAI::components)
      .Method("ApplyDamage", &HumanAI::ApplyDamage)
      .Method("canSeeTarget", &HumanAI::canSeeTarget)
      .Method("onFovAngle", &HumanAI::onFovAngle)
      .Method("TargetDistance", &HumanAI::TargetDistance)
      .Method("AgentStopping", &HumanAI::AgentStopping)
      .Method("AgentDone", &HumanAI::AgentDone)
      .Method("RagdollTrue", &HumanAI::RagdollTrue)
      .Method("RagdollFalse", &HumanAI::RagdollFalse)
      .Method("SetAnimator", &HumanAI::SetAnimator);
}

void HumanAI::Start() {
  // Holds the limbs kinematic while the character lives, so that physics does not pull against the
  // animation; DeathRoutine lets them go. This is done for Corvane_Hostile as well.
  RagdollTrue();
  Initialise();
  if (AI_Type != Type::Corvane_Hostile) StartRoutine(Dispatcher());
}

void HumanAI::Initialise() {
  // The package's controller gets the configured health as its maximum. The early return means
  // that this type gets no sensor, agent, animator or sound source here.
  if (AI_Type == Type::Corvane_Hostile) {
    if (auto* controller = gameObject().GetComponent<platform::AiController>())
      controller->SetMaxHealth(Health.Health);
    return;
  }
  CreateSensor();
  startPosition = transform().position();
  auto* navigation = gameObject().GetComponent<platform::NavAgent>();
  if (!navigation) navigation = &gameObject().AddComponent<platform::NavAgent>();
  // A distance of exactly 0 is treated as not set, since an agent seldom comes to rest precisely
  // on its destination.
  if (navigation->stoppingDistance == 0.0f) navigation->stoppingDistance = kDefaultStoppingDistance;
  agent = navigation;
  anim = gameObject().GetComponent<platform::Animator>();
  auto* source = gameObject().GetComponent<platform::AudioSource>();
  if (!source) {
    source = &gameObject().AddComponent<platform::AudioSource>();
    source->playOnAwake = false;
  }
  sound = source;
  if (Effects.MuzzleFlash) Effects.MuzzleFlash->SetActive(false);
}

// Puts the sensor on a child object with its own layer, centred on the character. Its radius is
// the same maxDetectDistance that canSeeTarget tests, and the tag list is shared rather than kept
// as a second list.
void HumanAI::CreateSensor() {
  platform::GameObject& holder = gameObject().CreateChild("Sensor");
  holder.SetLayer(kSensorLayer);
  holder.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto& sensor = holder.AddComponent<AI_SphereSensor>();
  sensor.SensorRadius = Detection.maxDetectDistance;
  sensor.tagsToDetect.ShareListOf(Detection.TagsToDetect);
  Sensor = &sensor;
}

void HumanAI::FixedUpdate() {
  if (AI_Type == Type::Corvane_Hostile) Health.Health = PackageHealth();
  // Catches health lost by ways other than ApplyDamage. The isDead test stops the state from being
  // written again once the death routine has run its course that far.
  if (!isDead && Health.isDead()) AI_State = State::Dead;
}

float HumanAI::PackageHealth() const {
  const auto* controller = gameObject().GetComponent<platform::AiController>();
  return controller ? controller->currentHealth : Health.Health;
}

void HumanAI::ApplyDamage(DamagePoint hitAt) {
  if (AI_Type == Type::Corvane_Hostile) {
    // Takes no more than is left: with 30 health remaining and an UpperBodyDamage of 50, the
    // amount is 30. The place of the hit makes no difference for this type.
    const float amount = std::min(PackageHealth(), Health.UpperBodyDamage);
    platform::DamageInfo damage;
    damage.amount = platform::mathf::FloorToIntSaturated(amount);
    damage.receiver = &gameObject();
    platform::SendMessage(gameObject(), "TakeDamage", damage.ToValue());
    // Lowers the local copy too, so that the death test below sees this hit without waiting for
    // the next FixedUpdate.
    Health.SetDamage(amount);
  } else {
    // Skipped while the source is playing, so quick hits do not pile sounds on top of each other.
    if (sound && Effects.HitSound && !sound->IsPlaying()) sound->PlayOneShot(Effects.HitSound);
    // With the default 100 health, one head hit kills, as do two upper body hits or five lower
    // body hits. DamagePoint::None costs nothing but still goes on to the reaction below.
    switch (hitAt) {
      case DamagePoint::HeadShot: Health.SetDamage(Health.HeadShotDamage); break;
      case DamagePoint::UpperBody: Health.SetDamage(Health.UpperBodyDamage); break;
      case DamagePoint::LowerBody: Health.SetDamage(Health.LowerBodyDamage); break;
      case DamagePoint::None: break;
    }
  }
  if (Health.isDead()) {
    Die();
    return;
  }
  ReportHit();
}

// Stopping all routines first ends Dispatcher and whatever state routine it was awaiting, so none
// of them can write another state over Dead. The death sequence then runs on its own.
void HumanAI::Die() {
  StopAllRoutines();
  AI_State = State::Dead;
  StartRoutine(DeathRoutine());
}

// Surrender and Escape steer the character as well as, or instead of, reporting. KillCount,
// LevelFail and LevelComplete only report and leave the state alone. None shares the Alert case,
// so a character without a set reaction still becomes alert when hit.
void HumanAI::ReportHit() {
  switch (HitReaction) {
    case Reaction::KillCount: callBacks.SendCallBack(Prowler::CallBackType::Inc_KillCount); break;
    case Reaction::Surrender:
      AI_State = State::Arrest;
      callBacks.SendCallBack(Prowler::CallBackType::ObjectiveComplete);
      break;
    case Reaction::LevelFail: callBacks.SendCallBack(Prowler::CallBackType::LevelFailed); break;
    case Reaction::LevelComplete: callBacks.SendCallBack(Prowler::CallBackType::LevelComplete); break;
    case Reaction::Escape: AI_State = State::Escape; break;
    case Reaction::None:
    case Reaction::Alert: AI_State = State::Alert; break;
  }
}

void HumanAI::ReportDeath() { callBacks.SendCallBack(DeathCallBack(DeathReaction)); }

float HumanAI::TargetDistance() const {
  // One metre past the limit, so a missing target counts as out of range.
  if (!target) return Detection.maxDetectDistance + 1.0f;
  return glm::distance(transform().position(), PositionOf(*target));
}

bool HumanAI::onFovAngle() {
  if (!target) return false;
  const glm::vec3 toTarget = PositionOf(*target) - transform().position();
  const glm::vec3 look = platform::QuatToEuler(platform::LookRotation(toTarget, kUp));
  const glm::vec3 difference = look - transform().eulerAngles();
  const float length = glm::length(difference);
  fovAngle = length > 0.0f ? difference.y / length : 0.0f;
  return -Detection.fieldOfView < fovAngle && fovAngle < Detection.fieldOfView;
}

// A target passes only within maxDetectDistance and with a collider on it or below it. With the
// default distances, 6 m fails, and 0.8 m passes whatever onFovAngle returns. That call comes
// first, so fovAngle is refreshed for near targets too.
bool HumanAI::canSeeTarget() {
  if (!target) return false;
  const float distance = TargetDistance();
  if (distance > Detection.maxDetectDistance) return false;
  if (!colliderTarget) colliderTarget = target->GetComponentInChildren<platform::Collider>(true);
  if (!colliderTarget) return false;
  return onFovAngle() || distance <= Detection.minDetectDistance;
}

platform::Transform* HumanAI::headTarget() const {
  if (!target) return nullptr;
  const auto* controller = target->GetComponent<platform::Animator>();
  return controller ? controller->HeadBone() : nullptr;
}

bool HumanAI::AgentStopping() const {
  // Without an agent that can move, the character counts as stopped, so code waiting for this does
  // not wait forever.
  if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return true;
  return agent->remainingDistance() <= agent->stoppingDistance;
}

bool HumanAI::AgentDone() const {
  if (!agent || !agent->isActiveAndEnabled()) return true;
  // While the path is still being worked out the remaining distance says nothing useful, so the
  // agent is not yet done.
  if (agent->pathPending()) return false;
  return AgentStopping();
}

void HumanAI::RagdollTrue() { SetRagdoll(true); }

void HumanAI::RagdollFalse() { SetRagdoll(false); }

// Rebuilds components on each call, so bodies added or removed since the last one are taken into
// account. Kinematic bodies follow the animation; the others fall under physics.
void HumanAI::SetRagdoll(bool kinematic) {
  components.clear();
  for (platform::RigidBody* body : gameObject().GetComponentsInChildren<platform::RigidBody>(true)) {
    body->isKinematic = kinematic;
    components.emplace_back(body);
  }
}

void HumanAI::SetAnimator(AnimatorState state) {
  if (AI_Type == Type::Corvane_Hostile) return;
  AnimState = state;
  if (!anim || !ChangesFlags(state)) return;
  const AnimatorFlags flags = FlagsFor(state);
  anim->SetBool("isIdle", flags.idle);
  anim->SetBool("isDead", flags.dead);
  anim->SetBool("isWalking", flags.walking);
  anim->SetBool("isRunning", flags.running);
  // AttackRoutine asks for Shoot every frame; the flag is written only when it would change from
  // off to on, or when it must go off.
  if (!flags.firing || !anim->GetBool("isFiring")) anim->SetBool("isFiring", flags.firing);
  anim->SetBool("Arrested", flags.arrested);
}

// The state to return to is chosen by the caller; the one in force before the wait is not
// remembered.
platform::Routine HumanAI::GoBackToPrevState(AnimatorState state, float time) {
  co_await platform::WaitSeconds(time);
  SetAnimator(state);
}

void HumanAI::CanSeeTargetReaction() {
  StopAgent();
  AI_State = StateOnSight(OnPlayerDetection, AI_State);
}

void HumanAI::StopAgent() {
  if (agent) agent->isStopped = true;
}

void HumanAI::SetDestination(const platform::GameObject* point) {
  // A null point leaves the earlier destination in force.
  if (agent && point) agent->SetDestination(PositionOf(*point));
}

// Acceleration equals speed, so the agent needs about one second from rest to full pace: a speed
// of 3 m/s is reached at 3 m/s². A null point changes only the pace and releases the stop, which
// AlertRoutine uses.
void HumanAI::HeadFor(const platform::GameObject* point, float speed) {
  SetDestination(point);
  if (!agent) return;
  agent->speed = speed;
  agent->acceleration = speed;
  agent->isStopped = false;
}

bool HumanAI::Arrived() const {
  // A missing agent counts as arrived, so the routines go on to their waiting step instead of
  // looping. The slack accepts an agent that halts slightly outside its stopping distance.
  return !agent || agent->remainingDistance() <= agent->stoppingDistance + kArrivalSlack;
}

platform::GameObject* HumanAI::NextAlertPoint() {
  // Fixed movement takes the points in order; every other type draws one at random.
  if (Movement_Type == MovementType::Fixed) return Movment.NextPatrolPath();
  return Movment.NextRandomPatrolPath(platform::Engine::Instance().random());
}

void HumanAI::LookAtTarget() {
  if (target) transform().LookAt(PositionOf(*target) + kUp * kAimHeight);
}

platform::Routine HumanAI::Dispatcher() {
  while (enabled()) {
    // Gives up the frame on every turn. Without it the loop would spin forever once a character is
    // arrested or dead, because those cases then await nothing.
    co_await platform::EndOfFrame();
    switch (AI_State) {
      case State::Idle: co_await IdleRoutine(); break;
      case State::Patrol: co_await PatrolRoutine(); break;
      case State::Escape: co_await EscapeRoutine(); break;
      case State::Chase: co_await ChaseRoutine(); break;
      case State::Alert: co_await AlertRoutine(); break;
      case State::Attack:
        // The delay comes before each attack phase, not before each shot. The state may change
        // meanwhile, which AttackRoutine checks before it fires.
        co_await platform::WaitSeconds(Combat.FireDelay);
        co_await AttackRoutine();
        break;
      case State::Arrest:
        if (!isArrested) co_await ArrestRoutine();
        break;
      case State::Dead:
        if (!isDead) co_await DeathRoutine();
        break;
    }
  }
}

// Makes a single pass; Dispatcher calls it again for as long as the state stays Idle. It first
// waits until the agent is usable.
platform::Routine HumanAI::IdleRoutine() {
  while (!agent || !agent->isActiveAndEnabled()) co_await platform::NextFrame();
  SetAnimator(AnimatorState::Idle);
  if (Health.isDead()) {
    AI_State = State::Dead;
    co_await platform::NextFrame();
  }
  if (canSeeTarget()) {
    CanSeeTargetReaction();
    co_await platform::NextFrame();
  }
}

platform::Routine HumanAI::PatrolRoutine() {
  co_await platform::WaitSeconds(Movment.WaitBeforeMove);
  // Zeroed after use, so only the first patrol leg is held back.
  Movment.WaitBeforeMove = 0.0f;
  HeadFor(Movment.CurrentPatrolPath(), Movment.WalkSpeed);
  SetAnimator(AnimatorState::Walk);
  // One run covers one leg. On arrival the character waits, sets off the next point and returns,
  // and Dispatcher starts the following leg. When there is no next point it turns idle.
  for (;;) {
    if (Arrived()) {
      StopAgent();
      SetAnimator(AnimatorState::Idle);
      co_await platform::WaitSeconds(Movment.WaitAtPatrolPoint);
      if (platform::GameObject* next = Movment.NextPatrolPath()) {
        SetDestination(next);
      } else {
        AI_State = State::Idle;
      }
      co_await platform::NextFrame();
      co_return;
    }
    if (AI_State != State::Patrol) co_return;
    if (canSeeTarget()) {
      CanSeeTargetReaction();
      co_return;
    }
    // Looks out at intervals of real time, so the pace of the checks does not follow the game's
    // time scale.
    co_await platform::WaitRealtime(kPatrolLookOut);
  }
}

platform::Routine HumanAI::AlertRoutine() {
  if (target) SetDestination(Movment.CurrentPatrolPath());
  // With no point given, the agent runs on to the destination it already has: the current patrol
  // point if there is a target, otherwise the one set earlier.
  HeadFor(nullptr, Movment.RunSpeed);
  if (agent && agent->pathPending()) SetAnimator(AnimatorState::Run);
  for (;;) {
    co_await platform::FixedStep();
    if (Arrived()) {
      StopAgent();
      SetAnimator(AnimatorState::Idle);
      co_await platform::WaitSeconds(Movment.WaitAtPatrolPoint);
      if (platform::GameObject* next = NextAlertPoint()) {
        SetDestination(next);
      } else {
        AI_State = State::Idle;
      }
      co_await platform::NextFrame();
      co_return;
    }
    if (AI_State != State::Alert) co_return;
    if (canSeeTarget()) {
      CanSeeTargetReaction();
      co_return;
    }
  }
}

platform::Routine HumanAI::ChaseRoutine() {
  co_await platform::WaitSeconds(Movment.waitBeforeChase);
  // As with the patrol, the wait applies to the first chase only.
  Movment.waitBeforeChase = 0.0f;
  // The target left the sensor during the wait: look out along the patrol points instead.
  if (!target) {
    AI_State = State::Alert;
    co_return;
  }
  // Keeps the pace the agent had before the chase. The destination is taken once, so the distance
  // tested below is what remains to where the target stood at this moment.
  HeadFor(target.Get(), agent ? agent->speed : Movment.RunSpeed);
  SetAnimator(AnimatorState::Run);
  for (;;) {
    co_await platform::FixedStep();
    if (agent && agent->remainingDistance() <= Detection.ShootingRange) {
      // Within ShootingRange the chase is over either way: a visible target is attacked, a lost
      // one sends the character back to its patrol.
      AI_State = canSeeTarget() ? State::Attack : State::Patrol;
      co_await platform::NextFrame();
      co_return;
    }
    if (AI_State != State::Chase) co_return;
  }
}

platform::Routine HumanAI::AttackRoutine() {
  StopAgent();
  SetAnimator(AnimatorState::Idle);
  // Starts at 0, so the first shot also waits for FireRate. With the defaults it falls about 2 s
  // after the Attack state is picked up: 1 s of FireDelay, then just over 1 s here.
  float shotTimer = 0.0f;  // s since the last shot
  if (!target) {
    AI_State = State::Alert;
    co_await platform::NextFrame();
    co_return;
  }
  for (;;) {
    if (Health.isDead()) {
      AI_State = State::Dead;
      co_return;
    }
    if (AI_State != State::Attack) co_return;
    if (!canSeeTarget()) {
      AI_State = State::Patrol;
      co_return;
    }
    shotTimer += platform::Time::deltaTime();
    SetAnimator(AnimatorState::Shoot);
    LookAtTarget();
    if (shotTimer > Combat.FireRate) {
      // Started as a separate routine, so the muzzle flash wait does not hold up aiming and sight
      // checks.
      StartRoutine(FireOneShot());
      shotTimer = 0.0f;
    }
    co_await platform::EndOfFrame();
  }
}

platform::Routine HumanAI::FireOneShot() {
  LookAtTarget();
  SetAnimator(AnimatorState::Shoot);
  if (Effects.MuzzleFlash) Effects.MuzzleFlash->SetActive(true);
  if (sound && Effects.FireSound) sound->PlayOneShot(Effects.FireSound);
  if (target) {
    // Without a muzzle object the shot leaves from kAimHeight above the character's own position.
    const glm::vec3 muzzle = Effects.MuzzleFlash ? PositionOf(*Effects.MuzzleFlash)
                                                 : transform().position() + kUp * kAimHeight;
    const glm::vec3 direction = PositionOf(*target) - muzzle + kUp * kShotRise;
    const auto hit = platform::Physics::Raycast(muzzle, direction, kShotRange);
    // Infinite or not-a-number damage is refused before any message goes out, so it cannot reach a
    // health value.
    if (!std::isfinite(Combat.DamageToPlayer)) {
      platform::Debug::LogWarning(fmt::format("{}: shot damage of {} refused", gameObject().Path(), Combat.DamageToPlayer));
    } else if (hit && hit->collider && hit->collider->gameObject().layer() != kShotProofLayer) {
      // Damage goes to whatever the ray struck first, which need not be the target.
      platform::GameObject& struck = hit->collider->gameObject();
      platform::DamageInfo damage;
      damage.amount = platform::mathf::FloorToIntSaturated(Combat.DamageToPlayer);
      damage.receiver = &struck;
      // Two messages serve two kinds of receiver on the struck object or its parents: the first
      // carries the exact figure, the second a whole number rounded down, so 10.5 is sent as 10.5
      // and as 10.
      platform::SendMessageUpwards(struck, "ApplyDamage", static_cast<double>(Combat.DamageToPlayer));
      platform::SendMessageUpwards(struck, "TakeDamage", damage.ToValue());
    }
  }
  co_await platform::WaitSeconds(kMuzzleFlashTime);
  if (Effects.MuzzleFlash) Effects.MuzzleFlash->SetActive(false);
}

// Does not look for the target on the way, so only a change of state breaks off the run. Reaching
// the last escape point fails the level.
platform::Routine HumanAI::EscapeRoutine() {
  co_await platform::WaitSeconds(Movment.waitBeforeEscape);
  HeadFor(Movment.CurrentEscapePath(), Movment.RunSpeed);
  SetAnimator(AnimatorState::Run);
  for (;;) {
    co_await platform::FixedStep();
    if (Arrived()) {
      StopAgent();
      SetAnimator(AnimatorState::Idle);
      co_await platform::WaitSeconds(Movment.WaitAtEscapePoint);
      if (platform::GameObject* next = Movment.NextEscapePath()) {
        SetDestination(next);
      } else {
        AI_State = State::Idle;
        callBacks.SendCallBack(Prowler::CallBackType::LevelFailed);
      }
      co_await platform::NextFrame();
      co_return;
    }
    if (AI_State != State::Escape) co_return;
  }
}

platform::Routine HumanAI::ArrestRoutine() {
  // Set first, so Dispatcher runs this routine once and afterwards only idles in the Arrest state.
  isArrested = true;
  StopAgent();
  SetAnimator(AnimatorState::Surrender);
  co_await platform::NextFrame();
}

// Can be started by Die or by Dispatcher, and the isDead test lets the sequence happen once.
platform::Routine HumanAI::DeathRoutine() {
  if (isDead) co_return;
  if (Prowler::GameManager* manager = Prowler::GameManager::Instance.Get())
    manager->ShowKilledText(kKillText, kKillTextColor);
  // Scheduled at the start, so the body's removal does not depend on this routine reaching its
  // end.
  platform::Engine::Instance().Destroy(gameObject(), kBodyRemovalDelay);
  if (Effects.MuzzleFlash) Effects.MuzzleFlash->SetActive(false);
  if (DeathType == DeathEffect::Ragdoll) {
    // Clearing the animation flags comes before the limbs are handed over to physics.
    SetAnimator(AnimatorState::None);
    RagdollFalse();
  } else {
    SetAnimator(AnimatorState::Dead);
  }
  if (sound && Effects.DeathSound) sound->PlayOneShot(Effects.DeathSound);
  isDead = true;
  StopAgent();
  ReportDeath();
  // The colliders stay for a while after the death and are then removed, before the AI parts go.
  co_await platform::WaitSeconds(kVolumeRemovalDelay);
  for (platform::Collider* volume : gameObject().GetComponentsInChildren<platform::Collider>(true))
    platform::Engine::Instance().Destroy(*volume);
  co_await platform::WaitSeconds(kAiRemovalDelay);
  RemoveAI();
}

// Strips the character down to its body, which is left to the removal scheduled in DeathRoutine.
// The agent is halted before it is destroyed, and this component goes last because the steps
// before it read its fields.
void HumanAI::RemoveAI() {
  platform::Engine& engine = platform::Engine::Instance();
  if (auto* marker = gameObject().GetComponent<platform::MinimapMarker>()) engine.Destroy(*marker);
  StopAllRoutines();
  StopAgent();
  if (Sensor) engine.Destroy(Sensor->gameObject());
  if (sound) engine.Destroy(*sound);
  if (agent) engine.Destroy(*agent);
  engine.Destroy(*this);
}

}  // namespace AIPackage
