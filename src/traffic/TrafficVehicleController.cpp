/*
 * Drives one traffic vehicle as a small state machine over a path follower and an optional
 * navigation agent. StartMove and Escape go through FollowAt, which sets the follower's speed and
 * gets it going; Death stops it, and the damage and contact handlers then ignore the vehicle. The
 * trigger handlers form a pair: entering sets the agent's speed to 0 and clears moving, and
 * leaving reads those same values to tell whether there is a stop to undo. Both also switch the
 * spawner's shared SpawnTraffic flag.
 */
#include "traffic/TrafficVehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/DamageInfo.h"
#include "platform/packages/PathFollower.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "traffic/CarAI.h"
#include "traffic/TrafficManager.h"
#include "vehicles/Car.h"

namespace Prowler {

void TrafficVehicleController::Register(platform::Registry& r) {
  CarMovmentAttributes::Register(r);
  CarHealthAttributes::Register(r);
  r.Component<TrafficVehicleController>("Prowler::TrafficVehicleController")
      .Field("State", &TrafficVehicleController::State)
      .Field("TrafficCarType", &TrafficVehicleController::TrafficCarType)
      .Field("CarHitReaction", &TrafficVehicleController::CarHitReaction)
      .Field("CarDeathReaction", &TrafficVehicleController::CarDeathReaction)
      .Field("TagsToDetect", &TrafficVehicleController::TagsToDetect)
      .Field("StopForPlayer", &TrafficVehicleController::StopForPlayer)
      .Field("fieldOfView", &TrafficVehicleController::fieldOfView)
      .Field("moving", &TrafficVehicleController::moving)
      .Field("CarMovment", &TrafficVehicleController::CarMovment)
      .Field("CarHealth", &TrafficVehicleController::CarHealth)
      .Field("Fire", &TrafficVehicleController::Fire)
      .Method("StartMove", &TrafficVehicleController::StartMove)
      .Method("Escape", &TrafficVehicleController::Escape)
      .Method("Death", &TrafficVehicleController::Death)
      .Method("ApplyDamage", &TrafficVehicleController::ApplyDamage);
}

// The health starts full at the configured maximum.
void TrafficVehicleController::Awake() { CarHealth.CurrentHealth = CarHealth.MaxHealth; }

// Enemies set off after waitBeforeMove seconds; other types stay Idle until something calls
// StartMove.
void TrafficVehicleController::Start() {
  follower = GetComponent<platform::PathFollower>();
  if (TrafficCarType == CarType::Enemy) Invoke([this] { StartMove(); }, CarMovment.waitBeforeMove);
}

void TrafficVehicleController::StartMove() {
  State = TrafficCarState::Move;
  FollowAt(CarMovment.Speed);
}

void TrafficVehicleController::Escape() {
  State = TrafficCarState::Escape;
  FollowAt(CarMovment.EscapeSpeed);
}

// Uses the cached follower without looking it up, so until Start or FollowAt has found one, only
// State changes.
void TrafficVehicleController::Death() {
  State = TrafficCarState::Dead;
  if (platform::PathFollower* mover = follower.Get()) {
    mover->SetSpeed(0.0f);
    mover->Stop();
  }
}

void TrafficVehicleController::ApplyDamage(float Damage) {
  if (State == TrafficCarState::Dead || TrafficCarType != CarType::Enemy) return;
  CarHealth.SetDamage(Damage);
  // Death is tested first, so a killing hit never starts a flight. With the reactions None and
  // Surrender a surviving enemy carries on as before.
  if (CarHealth.isDead()) Death();
  else if (CarHitReaction == CarReaction::Escape) Escape();
}

// A detected body in the way stops a civilian vehicle until that body leaves.
void TrafficVehicleController::OnTriggerEnter(platform::Collider& other) {
  // The test is for Enemy, so a vehicle of type None stops just as a civilian does.
  if (State == TrafficCarState::Dead || TrafficCarType == CarType::Enemy) return;
  if (!Detects(other.gameObject().tag()) || !StopForPlayer) return;
  // A body that belongs to a Car does not stop the vehicle, even when its tag is listed.
  if (other.gameObject().GetComponentInParent<Car>()) return;
  if (platform::PathFollower* mover = follower.Get()) mover->SetSpeed(0.0f);
  // This 0 is also the mark by which OnTriggerExit recognises a stopped vehicle.
  if (platform::NavAgent* agent = Agent()) agent->speed = 0.0f;
  TurnWheelsOnce();
  // The pause has a time limit; OnTriggerExit ends it sooner through Resume.
  if (platform::PathFollower* mover = follower.Get()) mover->PauseFor(kStopPause);
  State = TrafficCarState::Idle;
  moving = false;
  // Class-wide: one stopped vehicle holds back the spawner's waves on all its paths.
  TrafficManager::SpawnTraffic = false;
}

// A detected body leaving sets a vehicle at agent speed 0 moving, stopped or not yet started;
// without an agent, the stop itself stands in for the agent's speed of 0.
void TrafficVehicleController::OnTriggerExit(platform::Collider& other) {
  if (State == TrafficCarState::Dead || !Detects(other.gameObject().tag())) return;
  platform::NavAgent* agent = Agent();
  // With an agent at speed 10 the vehicle counts as driving and nothing happens; at 0 it is set
  // going. Without an agent, moving == false plays that part.
  if (agent ? agent->speed != 0.0f : moving) return;
  if (platform::PathFollower* mover = follower.Get()) {
    mover->SetSpeed(CarMovment.Speed);
    mover->Resume();
  }
  // A nonzero speed here also removes the stop mark, so another body leaving afterwards returns at
  // the check above.
  if (agent) agent->speed = CarMovment.Speed;
  TurnWheelsOnce();
  State = TrafficCarState::Move;
  moving = true;
  TrafficManager::SpawnTraffic = true;
}

// A detected body run into faster than kHarmfulImpactSpeed is hurt by the impact speed; player
// cars take their own collision damage.
void TrafficVehicleController::OnCollisionEnter(const platform::Collision& collision) {
  if (State == TrafficCarState::Dead) return;
  platform::GameObject* body = collision.gameObject.Get();
  if (!body || !Detects(body->tag())) return;
  // An impact at exactly 5 m/s does nothing. At 7.8 m/s the ApplyDamage message carries 7.8, while
  // the TakeDamage message carries a whole amount of 7.
  const float impactSpeed = glm::length(collision.relativeVelocity);
  if (impactSpeed <= kHarmfulImpactSpeed || body->GetComponentInParent<Car>()) return;
  platform::SendMessageUpwards(*body, "ApplyDamage", platform::Value(static_cast<double>(impactSpeed)));
  platform::DamageInfo hit;
  hit.amount = platform::mathf::FloorToIntSaturated(impactSpeed);
  hit.receiver = body;
  // The first message may have removed the body.
  if (platform::GameObject* still = collision.gameObject.Get())
    platform::SendMessageUpwards(*still, "TakeDamage", hit.ToValue());
}

// Tags must match exactly, including case. With an empty list nothing is detected, so the vehicle
// neither stops for bodies nor hurts them.
bool TrafficVehicleController::Detects(std::string_view tag) const {
  return std::find(TagsToDetect.begin(), TagsToDetect.end(), tag) != TagsToDetect.end();
}

platform::NavAgent* TrafficVehicleController::Agent() const { return GetComponent<platform::NavAgent>(); }

// The follower is looked up when none is cached, because a spawner may call StartMove before this
// component's Start has run. Only the follower's speed is set here; in this class the agent's
// speed is written by the trigger handlers alone.
void TrafficVehicleController::FollowAt(float speed) {
  platform::PathFollower* mover = follower ? follower.Get() : GetComponent<platform::PathFollower>();
  if (!mover) return;
  follower = mover;
  mover->SetSpeed(speed);
  // A follower at the end of its path has to be started again; one still under way or paused is
  // resumed.
  if (mover->finished()) mover->StartMove();
  else mover->Resume();
}

void TrafficVehicleController::TurnWheelsOnce() {
  if (CarAI* wheels = GetComponent<CarAI>()) wheels->ApplySteer();
}

}  // namespace Prowler
