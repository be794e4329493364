#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "traffic/CarHealthAttributes.h"
#include "traffic/CarMovmentAttributes.h"
#include "traffic/TrafficEnums.h"

namespace platform {
class Collider;
class NavAgent;
class PathFollower;
class Registry;
struct Collision;
}  // namespace platform

namespace Prowler {

// A traffic vehicle moved by a navigation agent along a waypoint path of the path follower, its
// wheels turned by CarAI. Civilians wait for a spawner (or the scene) to start them and stop
// while a detected body stands in their trigger volume; enemies start by themselves, take damage
// and may flee or die. Whatever it runs into hard enough among the detected tags is hurt.
class TrafficVehicleController : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  Prowler::TrafficCarState State = Prowler::TrafficCarState::Idle;
  Prowler::CarType TrafficCarType = Prowler::CarType::None;
  Prowler::CarReaction CarHitReaction = Prowler::CarReaction::None;  // Escape: a damaged enemy flees
  Prowler::CarDeathReaction CarDeathReaction = Prowler::CarDeathReaction::None;  // configuration only
  std::vector<std::string> TagsToDetect;  // tags of bodies the vehicle stops for and hurts
  bool StopForPlayer = false;             // the vehicle stops for detected bodies
  float fieldOfView = 50.0f;              // degrees; configuration only
  bool moving = true;                     // false while stopped for a detected body
  CarMovmentAttributes CarMovment;
  CarHealthAttributes CarHealth;
  platform::Ref<platform::GameObject> Fire;  // configuration only

  static constexpr float kStopPause = 100.0f;      // s the follower is paused for a detected body
  static constexpr float kHarmfulImpactSpeed = 5.0f;  // m/s a hit must exceed to hurt

  // State Move; the follower at CarMovment.Speed, following its path.
  void StartMove();
  // State Escape; the follower at CarMovment.EscapeSpeed, following its path.
  void Escape();
  // State Dead (final); the follower stopped.
  void Death();
  // Damage in hit points, taken by enemies that are not dead: death at 0, else a flight when the
  // hit reaction says so.
  void ApplyDamage(float Damage);

 protected:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

 private:
  [[nodiscard]] bool Detects(std::string_view tag) const;
  [[nodiscard]] platform::NavAgent* Agent() const;
  void FollowAt(float speed);
  void TurnWheelsOnce();

  platform::Ref<platform::PathFollower> follower;
};

}  // namespace Prowler
