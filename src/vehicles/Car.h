#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "vehicles/CarEnums.h"
#include "vehicles/CarLights.h"
#include "vehicles/CarSpecs.h"
#include "vehicles/CarTyres.h"

namespace platform {
class AudioSource;
class Registry;
class RigidBody;
struct Collision;
}  // namespace platform

namespace Prowler {

class PolicCarLights;

// A player's police car: identity, shop state, upgrade ladder, light bars and tyre sets (all
// stored under keys ending in the car's name), health and shield, rides, collision damage to
// itself and to what it hits, and death, which fails the level.
class Car : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  CarName carName = CarName::Mustang_GT;
  CarState State = CarState::Idle;
  CarStatus Status = CarStatus::Locked;             // stored
  platform::Ref<platform::GameObject> Driver;       // shown only while the car is driven
  platform::Ref<platform::GameObject> GetInPoint;   // where the hidden hero rides
  platform::Ref<platform::GameObject> GetInParticles;  // marker while the parked car waits
  platform::Ref<platform::AudioSource> CollisionSound;
  platform::Ref<platform::GameObject> DestroyedParticle;  // wreck effect
  platform::Ref<PolicCarLights> carLight;           // the light bar ShowLights switches
  float Health = 100.0f;                            // hit points; never stored
  float sheild = 100.0f;                            // shield points, spent before health; stored
  float DamageFactor = 1.0f;                        // damage to a traffic car per m/s of impact
  float DamageToEnemy = 20.0f;
  int CarPrice = 0;                                 // cash
  CarSpecs CurrentCarSpecs;
  CarTyres CarTyre;
  CarLights CarLight;
  platform::Hook<> OnCarDeath;

  // Reads (and SaveCar writes) status, upgrade level, current light, current tyre and shield,
  // then the light and tyre statuses.
  void LoadCar();
  void SaveCar();
  void LoadLights();
  void SaveLights();
  void LoadTyres();
  void SaveTyres();
  void LoadItems();
  void SaveItems();

  // Feeds the current upgrade step's top speed, acceleration and brake force into the car's
  // driving model (the CarController on the car); a level outside the ladder changes nothing.
  void SetCarSpecs();
  void StartCarRide();
  void EndCarRide();
  void ShowLights();
  void HideLights();
  // Shows only the mounted light bar / tyre set of the car.
  void ResetLights();
  void ResetTyres();

  // Damage from outside (shots); counts only while the car is driven.
  void ApplyDamage(float damage);
  // Spends the shield first; what the whole shield points do not cover comes off the health.
  void ApplyDamageToCar(int damage);
  void CarDeath();
  // Holds the car in place: its body becomes kinematic.
  void ResetCar();

  // Vertical motion, pitch and roll are locked while the car touches a solid volume.
  [[nodiscard]] bool IsHeldUpright() const noexcept { return heldUpright_; }

  static constexpr float kHardImpactSpeed = 3.0f;    // m/s; faster contacts damage both sides
  static constexpr int kImpactDamage = 10;           // cost of a hard impact to the car
  static constexpr float kOpponentRamDamage = 10.0f;  // dealt to an opponent car per hard impact
  static constexpr float kThrowForce = 40000.0f;     // N, on each body of a human hit
  static constexpr float kRagdollSeconds = 10.0f;    // until thrown bodies are kinematic again
  static constexpr float kCollisionResetSeconds = 0.5f;  // after a contact ends
  static constexpr float kParkedDrag = 10.0f;        // 1/s, keeps the parked car from rolling
  static constexpr float kDrivingDrag = 0.1f;        // 1/s

 protected:
  void Start() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;

 private:
  void HoldUpright(bool hold);
  void SetMinimapMarker(bool shown);
  void ThrowHuman(platform::GameObject& human, const platform::Collision& collision);
  void ResetRagdoll();

  platform::Ref<platform::RigidBody> body;
  std::vector<platform::Ref<platform::RigidBody>> rb;  // bodies of the last human thrown
  bool inCollision = false;  // a collision is being handled
  bool IgnoreCol = true;     // the next collision is ignored
  bool heldUpright_ = false;
};

}  // namespace Prowler
