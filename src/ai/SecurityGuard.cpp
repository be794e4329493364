/*
 * Moves a guard between its duty, alarm and death by steering two movers, SplineAgent along the
 * waypoint path and navagent across open ground, and by setting animator flags to match.
 * StartGuardDuty begins the duty after a delay; Alert, LookForPlayer, LookAtPlayer and Busted
 * interrupt it and halt the movers. Update completes a run begun by Alert with the aim on arrival.
 * Among these methods only LookAround puts State back to Normal, so Die cancels it.
 */
#include "ai/SecurityGuard.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/PathFollower.h"
#include "platform/packages/WaypointPath.h"
#include "platform/physics/RaycastHit.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Gives null when there is no such child, so a guard may lack a cone or a bust camera; users of
// the references test them.
[[nodiscard]] platform::GameObject* ChildNamed(const platform::Transform& parent, std::string_view name) {
  platform::Transform* child = parent.Find(name);
  return child ? &child->gameObject() : nullptr;
}

}  // namespace

void SecurityGuard::Register(platform::Registry& r) {
  r.Enum<GuardDutyType>("Prowler::SecurityGuard::GuardDutyType",
                        {{"SecurityPost", GuardDutyType::SecurityPost}, {"Patrol", GuardDutyType::Patrol}});
  r.Enum<GuardMode>("Prowler::SecurityGuard::GuardMode",
                    {{"Arrest", GuardMode::Arrest}, {"Attack", GuardMode::Attack}, {"Ignore", GuardMode::Ignore}});
  r.Enum<GuardState>("Prowler::SecurityGuard::GuardState",
                     {{"Normal", GuardState::Normal}, {"Alerted", GuardState::Alerted}, {"Dead", GuardState::Dead}});
  r.Component<SecurityGuard>("Prowler::SecurityGuard")
      .Field("DutyType", &SecurityGuard::DutyType)
      .Field("Mode", &SecurityGuard::Mode)
      .Field("State", &SecurityGuard::State)
      .Field("Health", &SecurityGuard::Health)
      .Field("WaitAtStart", &SecurityGuard::WaitAtStart)
      .Field("BloodSplash", &SecurityGuard::BloodSplash)
      .Field("DamageSound", &SecurityGuard::DamageSound)
      .Field("DeathSound", &SecurityGuard::DeathSound)
      .Field("AlertSound", &SecurityGuard::AlertSound)
      .Field("isDead", &SecurityGuard::isDead)
      .Field("HeroName", &SecurityGuard::HeroName)
      .Field("Sound", &SecurityGuard::Sound)
      .Field("SplineAgent", &SecurityGuard::SplineAgent)
      .Field("animator", &SecurityGuard::animator)
      .Field("DetectionCam", &SecurityGuard::DetectionCam)
      .Field("DetectionLight", &SecurityGuard::DetectionLight)
      .Field("navagent", &SecurityGuard::navagent)
      .Field("playerPosition", &SecurityGuard::playerPosition)
      .Field("BustedPlayer", &SecurityGuard::BustedPlayer)
      .Field("oneTimeOnly", &SecurityGuard::oneTimeOnly)
      .Method("Alert", &SecurityGuard::Alert)
      .Method("LookForPlayer", &SecurityGuard::LookForPlayer)
      .Method("LookAtPlayer", &SecurityGuard::LookAtPlayer)
      .Method("Busted", &SecurityGuard::Busted)
      .Method("ApplyDamage", &SecurityGuard::ApplyDamage);
}

void SecurityGuard::OnEnable() {
  LookUp();
  StartRoutine(StartGuardDuty());
}

void SecurityGuard::Start() {
  LookUp();
  StartRoutine(StartGuardDuty());
}

// Runs from both OnEnable and Start, so it has to stand being repeated: it only fetches references
// again and hides objects, and never switches one on.
void SecurityGuard::LookUp() {
  navagent = GetComponent<platform::NavAgent>();
  SplineAgent = GetComponent<platform::PathFollower>();
  Sound = GetComponent<platform::AudioSource>();
  animator = GetComponent<platform::Animator>();
  DetectionCam = ChildNamed(transform(), "DetectionCam");
  DetectionLight = ChildNamed(transform(), "DetectionLight");
  // A dead guard shown again keeps its cone and bust camera off.
  if (DetectionCam && !BustedPlayer) DetectionCam->SetActive(false);
  if (DetectionLight && (Mode == GuardMode::Ignore || isDead)) DetectionLight->SetActive(false);
}

platform::GameObject* SecurityGuard::Hero() const { return platform::Engine::Instance().Find(HeroName); }

platform::Routine SecurityGuard::StartGuardDuty() {
  co_await platform::WaitSeconds(WaitAtStart);
  // State is read after the wait, so an alarm raised meanwhile leads to the running branch, and a
  // guard killed meanwhile matches neither branch and stays put.
  if (State == GuardState::Alerted) {
    SetFlags({{"isIdle", false}, {"isWalking", false}, {"isRunning", true}});
    if (SplineAgent) {
      // An animator speed of 1.5 gives a path speed of 3, which keeps the stride in step with the
      // ground covered.
      SplineAgent->SetSpeed(kAlertedSpeedFactor * AnimationSpeed());
      SplineAgent->StartMove();
    }
  } else if (State == GuardState::Normal && DutyType == GuardDutyType::Patrol && HasWalkablePath()) {
    platform::Debug::Log("*** Start Moving");
    SetFlags({{"isIdle", false}, {"isWalking", true}});
    // HasWalkablePath has already proved SplineAgent set, hence no test here.
    SplineAgent->SetSpeed(AnimationSpeed());
    SplineAgent->StartMove();
  }
}

bool SecurityGuard::HasWalkablePath() const {
  // A path without points would send the guard to the path object itself: it stays at its post.
  return SplineAgent && SplineAgent->HasPath() && SplineAgent->currentPath()->PointCount() > 0;
}

float SecurityGuard::AnimationSpeed() const { return animator ? animator->speed : 1.0f; }

void SecurityGuard::Update() {
  // Nothing in this class sets oneTimeOnly back to true, so the aim on arrival happens at most
  // once for a guard.
  if (!runningToHero_ || State != GuardState::Alerted || !oneTimeOnly || !navagent) return;
  // The comparison is strict: with a stopping distance of 2, a remainder of 1.9 counts as arrived
  // and exactly 2 does not.
  if (navagent->remainingDistance() < navagent->stoppingDistance) {
    platform::Debug::Log("***** Look At Player");
    LookAtPlayer();
    oneTimeOnly = false;
  }
}

void SecurityGuard::Alert() {
  // A guard already alerted ignores further alarms, so the sound is not replayed and the target
  // does not shift in mid-run.
  if (isDead || State == GuardState::Alerted) return;
  State = GuardState::Alerted;
  StopPathFollower();
  PlayOnce(AlertSound);
  platform::GameObject* hero = Hero();
  if (!hero) return;
  // A snapshot, not a pursuit: the run, the turn below and a later look-around all use this point
  // even if the hero moves on.
  playerPosition = hero->transform().position();
  StopAgent();
  // The path status is asked for only after the destination was accepted; no agent, a refusal or
  // an invalid path all count as unplanned.
  const bool planned = navagent && navagent->SetDestination(playerPosition) &&
                       navagent->pathStatus() != platform::NavPathStatus::Invalid;
  // Without a route the guard goes back to its waypoint path with the firing flag set.
  // runningToHero_ is not set here, as there is no arrival for Update to wait for.
  if (!planned) {
    if (SplineAgent) SplineAgent->StartMove();
    SetFlags({{"isIdle", false}, {"isWalking", false}, {"isRunning", false}, {"isFiring", true}});
  } else {
    // Undoes StopAgent above; left stopped, the guard would play its run without moving along the
    // new route.
    navagent->isStopped = false;
    SetFlags({{"isIdle", false}, {"isWalking", false}, {"isRunning", true}});
    runningToHero_ = true;
  }
  TurnTo(playerPosition);
}

void SecurityGuard::LookAtPlayer() {
  if (isDead || BustedPlayer) return;
  // From here on further calls of this method and of LookForPlayer return at once.
  BustedPlayer = true;
  State = GuardState::Alerted;
  StopPathFollower();
  StopAgent();
  if (platform::GameObject* hero = Hero()) TurnTo(hero->transform().position());
  SetAnimation(false, false, false, true);
}

void SecurityGuard::Busted() {
  // A look-around left running would go on turning the guard and finally set it back to Normal and
  // its duty pose.
  StopRoutine(lookAround_);
  BustedPlayer = true;
  StopPathFollower();
  StopAgent();
  SetFlags({{"isIdle", false}, {"isWalking", false}, {"isDead", false}, {"isRunning", false}, {"isFiring", true}});
  if (DetectionLight) DetectionLight->SetActive(false);
  if (DetectionCam) DetectionCam->SetActive(true);
}

void SecurityGuard::LookForPlayer() {
  if (isDead || BustedPlayer) return;
  State = GuardState::Alerted;
  StopPathFollower();
  StopAgent();
  SetAnimation(false, false, false, true);
  // Cancels an earlier look-around first, or two routines would orbit the guard at once and double
  // its turning rate.
  StopRoutine(lookAround_);
  lookAround_ = StartRoutine(LookAround());
}

platform::Routine SecurityGuard::LookAround() {
  float turned = 0.0f;
  co_await platform::WaitSeconds(kLookAroundInterval);
  while (true) {
    turned += kLookAroundStep;
    transform().RotateAround(playerPosition, kUp, kLookAroundStep);
    // At 15 degrees a step, 24 steps make 360, still below 361, so the 25th ends the loop at 375.
    // That takes about 2.5 s, and the guard stops 15 degrees past its starting angle.
    if (turned >= kLookAroundTurn) break;
    co_await platform::WaitSeconds(kLookAroundInterval);
  }
  co_await platform::WaitSeconds(kLookAroundPause);
  // After game over the guard keeps its firing pose and its Alerted state.
  if (GameConstants::isGameOver) co_return;
  if (DutyType == GuardDutyType::Patrol) {
    SetAnimation(false, true, false, false);
    if (SplineAgent) SplineAgent->Resume();
  } else {
    SetAnimation(true, false, false, false);
  }
  State = GuardState::Normal;
}

void SecurityGuard::ApplyDamage(float Damage, const platform::RaycastHit& hit) {
  if (isDead) return;
  // With the default Health of 1, damage of 0.4 leaves 0.6 and plays the hurt sound, while damage
  // of 1 leaves nothing and kills.
  if (Health - Damage > 0.0f) {
    PlayOnce(DamageSound);
    Health -= Damage;
  } else {
    // Set to exactly zero, whatever the overshoot, so the equality test below is reliable. The
    // blood splash in between appears for wounds and kills alike.
    Health = 0.0f;
  }
  platform::Engine& engine = platform::Engine::Instance();
  if (BloodSplash) {
    const glm::quat rotation = platform::EulerToQuat(hit.normal);
    if (platform::GameObject* splash = engine.Instantiate(*BloodSplash, hit.point, rotation))
      engine.Destroy(*splash, kSplashLifetime);
  }
  if (Health == 0.0f) Die();
}

void SecurityGuard::Die() {
  platform::Debug::Log("*** IS Dead");
  // The state table has no way back from death: a look-around under way must not return the
  // body to its duty.
  StopRoutine(lookAround_);
  runningToHero_ = false;
  if (DetectionCam) DetectionCam->SetActive(false);
  if (DetectionLight) DetectionLight->SetActive(false);
  StopPathFollower();
  PlayOnce(DeathSound);
  SetFlags({{"isIdle", false}, {"isWalking", false}, {"isDead", true}, {"isRunning", false}, {"isFiring", false}});
  // This flag turns away later alarms, look-arounds and damage.
  isDead = true;
  StopAgent();
  State = GuardState::Dead;
  platform::Engine& engine = platform::Engine::Instance();
  if (SplineAgent) engine.Destroy(*SplineAgent, kRemainsDelay);
  // The delay leaves the source in place for the death sound just started; removing it now would
  // cut the clip off.
  if (Sound) engine.Destroy(*Sound, kRemainsDelay);
}

void SecurityGuard::SetAnimation(bool idle, bool walking, bool running, bool firing) {
  SetFlags({{"isIdle", idle}, {"isWalking", walking}, {"isRunning", running}, {"isFiring", firing}});
}

// Flags left out of the list keep their last value, so a caller must name each one it needs
// changed. Without an animator this does nothing.
void SecurityGuard::SetFlags(std::initializer_list<AnimationFlag> flags) {
  if (!animator) return;
  for (const auto& [name, value] : flags) animator->SetBool(name, value);
}

void SecurityGuard::StopPathFollower() {
  if (SplineAgent) SplineAgent->Stop();
}

void SecurityGuard::StopAgent() {
  if (navagent) navagent->isStopped = true;
}

void SecurityGuard::TurnTo(glm::vec3 point) {
  // Turns about the vertical only, so the guard stays upright when the hero stands higher or lower.
  point.y = transform().position().y;
  // A hero straight above or below ends up on the guard's own position after levelling, which
  // gives no direction to look in; the guard then keeps its heading.
  if (glm::length(point - transform().position()) > 1e-4f) transform().LookAt(point);
}

void SecurityGuard::PlayOnce(const std::shared_ptr<platform::AudioClip>& clip) {
  if (Sound && clip) Sound->PlayOneShot(clip);
}

}  // namespace Prowler
