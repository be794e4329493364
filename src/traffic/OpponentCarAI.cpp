/*
 * Runs the opponent car as one long routine that reads State, awaits the routine for that state
 * and then reads State again. Hits, trigger entries and the physics step only write State, and the
 * running routine notices at its next check; a deadly hit is the exception, stopping all routines
 * and starting the death sequence directly. Patrol and escape legs share the follower, the agent,
 * the PathOver flag and the patrol index. The isArrested and isDead flags make busting and death
 * happen once each.
 */
#include "traffic/OpponentCarAI.h"

#include <string>
#include <string_view>

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/Renderer.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/PathFollower.h"
#include "platform/packages/WaypointPath.h"
#include "platform/physics/Collider.h"
#include "traffic/BlowApart.h"

namespace MyCarAI {

namespace {

constexpr std::string_view kHeroTagPart = "Player";
constexpr std::string_view kHitBanner = "Car Destroyed";
constexpr platform::Color kHitBannerColor{0.0f, 1.0f, 0.0f, 1.0f};

// Null for an unset or vanished object as well as for one without a renderer, so callers need a
// single check.
platform::Renderer* RendererOf(const platform::Ref<platform::GameObject>& object) {
  return object ? object->GetComponent<platform::Renderer>() : nullptr;
}

}  // namespace

void OpponentCarAI::Register(platform::Registry& r) {
  // The enums and nested records go in ahead of the component whose fields use them.
  RegisterOpponentCarEnums(r);
  MovementAttributes::Register(r);
  DetectionAttributes::Register(r);
  HealthAttributes::Register(r);
  r.Component<OpponentCarAI>("MyCarAI::OpponentCarAI")
      .Field("DestroyedMaterial", &OpponentCarAI::DestroyedMaterial)
      .Field("State", &OpponentCarAI::State)
      .Field("OnHit", &OpponentCarAI::OnHit)
      .Field("EscapeType", &OpponentCarAI::EscapeType)
      .Field("OnDeath", &OpponentCarAI::OnDeath)
      .Field("OnArrest", &OpponentCarAI::OnArrest)
      .Field("DestroyEffect", &OpponentCarAI::DestroyEffect)
      .Field("BrakeLight", &OpponentCarAI::BrakeLight)
      .Field("BrakeMaterial", &OpponentCarAI::BrakeMaterial)
      .Field("Wheels", &OpponentCarAI::Wheels)
      .Field("Movement", &OpponentCarAI::Movement)
      .Field("Detection", &OpponentCarAI::Detection)
      .Field("Health", &OpponentCarAI::Health)
      .Field("OnLevelFail", &OpponentCarAI::OnLevelFail)
      .Field("OnLevelComplete", &OpponentCarAI::OnLevelComplete)
      .Field("IncKillCount", &OpponentCarAI::IncKillCount)
      .Field("Meshes", &OpponentCarAI::Meshes)
      .Field("PathOver", &OpponentCarAI::PathOver)
      .Field("isDead", &OpponentCarAI::isDead)
      .Field("isArrested", &OpponentCarAI::isArrested)
      .Field("agent", &OpponentCarAI::agent)
      .Field("mover", &OpponentCarAI::mover)
      .Field("OrignalMaterial", &OpponentCarAI::OrignalMaterial)
      .Field("isMoving", &OpponentCarAI::isMoving)
      .Method("ApplyBulletDamage", &OpponentCarAI::ApplyBulletDamage)
      .Method("ApplyCollisonDamage", &OpponentCarAI::ApplyCollisonDamage);
}

void OpponentCarAI::Start() {
  // Taken before the first state routine can brake, since braking swaps this material out.
  if (platform::Renderer* light = RendererOf(BrakeLight)) OrignalMaterial = light->sharedMaterial();
  agent = GetComponent<platform::NavAgent>();
  mover = GetComponent<platform::PathFollower>();
  // The listener captures this car, so its id is kept for OnDestroy to take it off the follower.
  if (mover) pathEndListener_ = mover->onPathEnd.AddListener([this] { PathOver = true; });
  StartStateRoutine();
  // The state routine waits for the end of the frame before it looks at State, so it finds the
  // agent already disabled. An idle car then waits in IdleRoutine until something enables the
  // agent.
  if (agent) agent->SetEnabled(false);
}

// The state routine ends when the component is disabled or the object hidden; showing or
// enabling the car again carries on where the state stands.
void OpponentCarAI::OnEnable() {
  // On the first enabling started() is false and Start launches the routine. The running() test
  // keeps a second state routine from driving the same car.
  if (started() && !isDead && !stateRoutine_.running()) StartStateRoutine();
}

void OpponentCarAI::OnDestroy() {
  if (mover && pathEndListener_ != 0) mover->onPathEnd.RemoveListener(pathEndListener_);
}

void OpponentCarAI::FixedUpdate() {
  // Catches health that reached zero without passing through AfterHit. It only sets the state; the
  // death sequence follows once the current state routine returns.
  if (!isDead && Health.isDead()) State = OpponentState::Destroy;
  if (isMoving) SpinWheels();
}

void OpponentCarAI::OnTriggerEnter(platform::Collider& other) {
  // A busted or wrecked car stays where it is.
  if (State == OpponentState::Escape || isDead || isArrested) return;
  // A substring match, so a longer tag such as "PlayerCar" counts too.
  if (other.gameObject().tag().find(kHeroTagPart) != std::string::npos) State = OpponentState::Escape;
}

void OpponentCarAI::ApplyBulletDamage() {
  if (isDead) return;
  // With the default values health goes 25, 15, 5, 0, so the third shot destroys the car.
  Health.SetDamage(Health.BulletDamage);
  if (auto* manager = platform::Engine::Instance().FindObjectOfType<Prowler::GameManager>())
    manager->ShowKilledText(std::string(kHitBanner), kHitBannerColor);
  AfterHit();
}

void OpponentCarAI::ApplyCollisonDamage(float Damage) {
  if (isDead) return;
  Health.SetDamage(Damage);
  AfterHit();
}

void OpponentCarAI::AfterHit() {
  if (Health.isDead()) {
    // Ends the state routine, which would otherwise go on driving the wreck. The death routine has
    // to start after this call, or it would be stopped as well.
    StopAllRoutines();
    State = OpponentState::Destroy;
    StartRoutine(DeathRoutine());
    return;
  }
  // An arrested car stays busted until it is destroyed.
  if (!isArrested) State = OnHit;
}

void OpponentCarAI::StartStateRoutine() { stateRoutine_ = StartRoutine(StateRoutine()); }

platform::Routine OpponentCarAI::StateRoutine() {
  while (enabled()) {
    // Every pass has to wait here: a busted or destroyed car whose sequence has run awaits nothing
    // below, and the loop would otherwise spin without ever giving up the frame.
    co_await platform::EndOfFrame();
    switch (State) {
      case OpponentState::Idle: co_await IdleRoutine(); break;
      case OpponentState::Move: co_await PatrolRoutine(); break;
      case OpponentState::Escape: co_await EscapeRoutine(); break;
      case OpponentState::Busted:
        // State stays Busted after the arrest, so the flag is what stops a repeat.
        if (!isArrested) co_await BustedRoutine();
        break;
      case OpponentState::Destroy:
        if (!isDead) co_await DeathRoutine();
        break;
    }
  }
}

// Waits for the navigation agent to be enabled from outside (or for another state), then stands
// braked.
platform::Routine OpponentCarAI::IdleRoutine() {
  while (agent && !agent->enabled() && State == OpponentState::Idle) co_await platform::NextFrame();
  Brake(true);
  if (Health.isDead()) {
    State = OpponentState::Destroy;
    co_await platform::NextFrame();
  }
}

platform::Routine OpponentCarAI::PatrolRoutine() {
  co_await platform::WaitSeconds(Movement.WaitBeforeMove);
  Brake(false);
  ReleaseAgent();
  // Later legs, and a patrol resumed after a hit or an escape, start without this delay.
  Movement.WaitBeforeMove = 0.0f;
  // A follower that already has a path keeps it; between legs the path was handed over at the end
  // of the previous one.
  if (mover && !mover->HasPath()) GiveFollower(Movement.CurrentPatrolPath());
  // Cleared before the follower resumes, or the flag left by the last leg would end this one at
  // once.
  PathOver = false;
  if (mover) {
    mover->SetSpeed(Movement.NormalSpeed);
    mover->Resume();
  }
  // Checked in real time, so that a paused game still sees the state change.
  while (enabled()) {
    // Leaving for another state skips the steps below, so the patrol index stays on the unfinished
    // path.
    if (State != OpponentState::Move) co_return;
    if (PathOver) break;
    co_await platform::WaitRealtime(kPatrolCheckPeriod);
  }
  if (mover) mover->Pause();
  Brake(true);
  co_await platform::WaitSeconds(Movement.WaitAtPatrolPoint);
  // State is still Move when this succeeds, so the state routine starts the next leg by itself. An
  // empty list, or an element without a waypoint path, idles the car and fails the level.
  if (!GiveFollower(Movement.NextPatrolPath())) {
    State = OpponentState::Idle;
    OnLevelFail.Invoke();
  }
  co_await platform::NextFrame();
}

// Drives the patrol paths at EscapeSpeed, watching every physics step.
platform::Routine OpponentCarAI::EscapeRoutine() {
  Brake(false);
  if (mover && !mover->HasPath()) GiveFollower(Movement.CurrentPatrolPath());
  PathOver = false;
  ReleaseAgent();
  if (mover) {
    mover->SetSpeed(Movement.EscapeSpeed);
    mover->Resume();
  }
  while (enabled()) {
    if (State != OpponentState::Escape) co_return;
    if (PathOver) break;
    co_await platform::FixedStep();
  }
  if (mover) mover->Pause();
  // The agent stays enabled and merely stops; ReleaseAgent lifts the stop when the next leg
  // begins.
  HoldAgent(false);
  Brake(true);
  co_await platform::WaitSeconds(Movement.WaitAtPatrolPoint);
  platform::GameObject* next = EscapeType == EscapePathType::Random
                                   ? Movement.NextRandomPatrolPath(platform::Engine::Instance().random())
                                   : Movement.NextPatrolPath();
  if (!GiveFollower(next)) {
    State = OpponentState::Idle;
    OnLevelFail.Invoke();
  }
  co_await platform::NextFrame();
}

platform::Routine OpponentCarAI::BustedRoutine() {
  // Set before the hooks run, and from here on hits no longer change State to OnHit and the
  // trigger no longer causes an escape.
  isArrested = true;
  Wreck();
  ApplyReaction(OnArrest);
  co_await platform::NextFrame();
}

platform::Routine OpponentCarAI::DeathRoutine() {
  if (isDead) co_return;
  // Set before anything else, because both AfterHit and the state routine can lead here and the
  // hooks below may call back into the damage methods.
  isDead = true;
  Wreck();
  // The delay must stay shorter than kRemovalDelay, since the parts and the car object are needed
  // when it runs out.
  Invoke([this] { Prowler::BlowApart(gameObject(), Meshes, DestroyedMaterial); }, kBlowUpDelay);
  ApplyReaction(OnDeath);
  // Runs as a routine of its own, so this one returns without waiting for the removal.
  StartRoutine(RemovalRoutine());
}

platform::Routine OpponentCarAI::RemovalRoutine() {
  co_await platform::WaitSeconds(kRemovalDelay);
  platform::Engine::Instance().Destroy(gameObject());
}

// Shared by arrest and death, so it runs a second time when an arrested car is destroyed later.
void OpponentCarAI::Wreck() {
  if (mover) mover->Stop();
  HoldAgent(true);
  Brake(true);
  if (auto* marker = GetComponent<platform::MinimapMarker>())
    platform::Engine::Instance().Destroy(*marker, kMarkerRemovalDelay);
  if (DestroyEffect) DestroyEffect->SetActive(true);
}

void OpponentCarAI::Brake(bool on) {
  isMoving = !on;
  const std::shared_ptr<platform::Material>& lit = on ? BrakeMaterial : OrignalMaterial;
  // With no material for the wanted state the light keeps its present one; isMoving has changed
  // regardless.
  if (platform::Renderer* light = RendererOf(BrakeLight); light && lit) light->SetMaterial(lit);
}

void OpponentCarAI::ReleaseAgent() {
  if (!agent) return;
  agent->SetEnabled(true);
  agent->isStopped = false;
}

void OpponentCarAI::HoldAgent(bool disable) {
  if (!agent) return;
  agent->isStopped = true;
  if (disable) agent->SetEnabled(false);
}

bool OpponentCarAI::GiveFollower(platform::GameObject* pathObject) {
  platform::WaypointPath* path = pathObject ? pathObject->GetComponent<platform::WaypointPath>() : nullptr;
  // Success depends on the path alone: a car without a follower still gets true for a valid path.
  if (!path) return false;
  if (mover) mover->SetPath(path, /*driveToFirst=*/true);
  return true;
}

void OpponentCarAI::ApplyReaction(Reaction reaction) {
  switch (reaction) {
    case Reaction::LevelFail: OnLevelFail.Invoke(); break;
    case Reaction::LevelComplete: OnLevelComplete.Invoke(); break;
    case Reaction::IncKillCount: IncKillCount.Invoke(); break;
    case Reaction::None: break;
  }
}

// Each wheel turns about its own X axis by as many degrees per physics step as the car's
// configured speed.
void OpponentCarAI::SpinWheels() {
  // The follower's speed serves only when there is no agent. A speed of 2 turns each wheel 2
  // degrees per step, or 100 degrees a second at 50 steps a second.
  const float degrees = agent ? agent->speed : (mover ? mover->speed : 0.0f);
  for (const platform::Ref<platform::GameObject>& wheel : Wheels)
    if (wheel) wheel->transform().Rotate(glm::vec3(1.0f, 0.0f, 0.0f), degrees, platform::Space::Self);
}

}  // namespace MyCarAI
