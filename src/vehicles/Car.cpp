/*
 * Runs the life of a player car: it loads the stored state, feeds the upgrade step into the
 * driving model, starts and ends rides, and turns collisions into damage. Start loads first,
 * because the specs, light bar and tyre set it then applies come from the loaded values.
 * StartCarRide and EndCarRide move State between Idle and Driving and switch the body between
 * dynamic and kinematic. Collisions and outside damage meet in ApplyDamageToCar, which spends the
 * shield, then the health, and ends in CarDeath.
 */
#include "vehicles/Car.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/CarController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "state/GameConstants.h"
#include "vehicles/PolicCarLights.h"
#include "vehicles/RegisteredPeer.h"

namespace Prowler {

namespace {

constexpr std::string_view kHumanAI = "AIPackage::HumanAI";
constexpr std::string_view kOpponentCarAI = "MyCarAI::OpponentCarAI";

// Locks (or frees) vertical motion, pitch and roll.
void SetUprightConstraints(platform::RigidBody& body, bool hold) {
  using platform::RigidbodyConstraints;
  // Horizontal motion and yaw stay free in both cases. Freeing writes None, so it clears every
  // constraint on the body, not just the three set here.
  body.constraints = hold ? RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                                RigidbodyConstraints::FreezeRotationZ
                          : RigidbodyConstraints::None;
}

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A prefix P and the Mustang give PMustang_GT, so each car has its own entries; changing a name
// text would cut a car off from its saved values.
std::string Key(const std::string& prefix, CarName name) { return prefix + CarNameText(name); }

}  // namespace

void Car::Register(platform::Registry& r) {
  CarSpecs::Register(r);
  CarLights::Register(r);
  CarTyres::Register(r);
  r.Component<Car>("Prowler::Car")
      .Field("carName", &Car::carName)
      .Field("State", &Car::State)
      .Field("Status", &Car::Status)
      .Field("Driver", &Car::Driver)
      .Field("GetInPoint", &Car::GetInPoint)
      .Field("GetInParticles", &Car::GetInParticles)
      .Field("CollisionSound", &Car::CollisionSound)
      .Field("DestroyedParticle", &Car::DestroyedParticle)
      .Field("carLight", &Car::carLight)
      .Field("Health", &Car::Health)
      .Field("sheild", &Car::sheild)
      .Field("DamageFactor", &Car::DamageFactor)
      .Field("DamageToEnemy", &Car::DamageToEnemy)
      .Field("CarPrice", &Car::CarPrice)
      .Field("CurrentCarSpecs", &Car::CurrentCarSpecs)
      .Field("CarTyre", &Car::CarTyre)
      .Field("CarLight", &Car::CarLight)
      .Field("OnCarDeath", &Car::OnCarDeath)
      .Method("LoadCar", &Car::LoadCar)
      .Method("SaveCar", &Car::SaveCar)
      .Method("LoadItems", &Car::LoadItems)
      .Method("SaveItems", &Car::SaveItems)
      .Method("SetCarSpecs", &Car::SetCarSpecs)
      .Method("StartCarRide", &Car::StartCarRide)
      .Method("EndCarRide", &Car::EndCarRide)
      .Method("ShowLights", &Car::ShowLights)
      .Method("HideLights", &Car::HideLights)
      .Method("ApplyDamage", &Car::ApplyDamage)
      .Method("ApplyDamageToCar", &Car::ApplyDamageToCar)
      .Method("CarDeath", &Car::CarDeath)
      .Method("ResetCar", &Car::ResetCar);
}

void Car::Start() {
  // Looked up once and kept for rides and collisions; each use tests it, so a car without a body
  // skips the physics steps.
  body = gameObject().GetComponent<platform::RigidBody>();
  LoadCar();
  SetCarSpecs();
  ResetLights();
  ResetTyres();
  // A car already set to Driving keeps its driver and drag as they are; the rest of the method
  // parks the car.
  if (State == CarState::Driving) return;
  SetShown(Driver, false);
  if (GetInParticles) {
    GetInParticles->SetActive(true);
    if (body) body->drag = kParkedDrag;
  }
}

// The present member value is the default of each read, so a car that was never saved keeps what
// it has. A repeated call overwrites unsaved changes with the stored values, so callers save
// first.
void Car::LoadCar() {
  const platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  Status = static_cast<CarStatus>(prefs.GetInt(Key(GameConstants::CarStatusPref, carName), static_cast<int>(Status)));
  CurrentCarSpecs.CurrentUpgradeLevel =
      prefs.GetInt(Key(GameConstants::UpdateLevelPref, carName), CurrentCarSpecs.CurrentUpgradeLevel);
  CarLight.currentLight = prefs.GetInt(Key(GameConstants::CurrentLightPref, carName), CarLight.currentLight);
  CarTyre.currentTyre = prefs.GetInt(Key(GameConstants::CurrentTyrePref, carName), CarTyre.currentTyre);
  sheild = prefs.GetFloat(Key(GameConstants::SheildPref, carName), sheild);
  LoadLights();
  LoadTyres();
}

void Car::SaveCar() {
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  prefs.SetInt(Key(GameConstants::CarStatusPref, carName), static_cast<int>(Status));
  prefs.SetInt(Key(GameConstants::UpdateLevelPref, carName), CurrentCarSpecs.CurrentUpgradeLevel);
  prefs.SetInt(Key(GameConstants::CurrentLightPref, carName), CarLight.currentLight);
  prefs.SetInt(Key(GameConstants::CurrentTyrePref, carName), CarTyre.currentTyre);
  prefs.SetFloat(Key(GameConstants::SheildPref, carName), sheild);
  SaveTyres();
  SaveLights();
}

void Car::LoadLights() {
  for (Light& light : CarLight.Lights) light.LoadLightStatus();
}

void Car::SaveLights() {
  for (const Light& light : CarLight.Lights) light.SaveLightStatus();
}

void Car::LoadTyres() {
  for (Tyre& tyre : CarTyre.Tyres) tyre.LoadTyreStatus();
}

void Car::SaveTyres() {
  for (const Tyre& tyre : CarTyre.Tyres) tyre.SaveTyreStatus();
}

void Car::LoadItems() {
  LoadLights();
  LoadTyres();
}

void Car::SaveItems() {
  SaveTyres();
  SaveLights();
}

// The mounted bar is never hidden on the way, so a bar already flashing (the garage starts it as
// soon as it shows the car) keeps flashing.
void Car::ResetLights() {
  // The range is tested before getCarLight is called; an index outside the list means no mounted
  // bar, and the loop then hides all of them.
  const bool mountedExists = CarLight.currentLight >= 0 && CarLight.currentLight < CarLight.TotalLights();
  PolicCarLights* mounted = mountedExists ? CarLight.getCarLight() : nullptr;
  for (const Light& light : CarLight.Lights)
    if (light.LightObj && light.LightObj.Get() != mounted) light.LightObj->gameObject().SetActive(false);
  if (mounted) mounted->gameObject().SetActive(true);
}

void Car::ResetTyres() {
  // All sets are hidden before the mounted one is shown, so a holder shared by two sets still ends
  // up visible. An index outside the list leaves them all hidden.
  for (const Tyre& tyre : CarTyre.Tyres)
    if (platform::GameObject* holder = tyre.Holder()) holder->SetActive(false);
  if (CarTyre.currentTyre < 0 || CarTyre.currentTyre >= CarTyre.TotalTyre()) return;
  if (platform::GameObject* holder = CarTyre.getCarTyreProp().Holder()) holder->SetActive(true);
}

void Car::SetCarSpecs() {
  auto* driving = GetComponent<platform::CarController>();
  const int level = CurrentCarSpecs.CurrentUpgradeLevel;
  // With three steps in the ladder, levels 0 to 2 are accepted and 3 leaves the driving model as
  // it was.
  if (!driving || level < 0 || level >= static_cast<int>(CurrentCarSpecs.Upgrades.size())) return;
  const UpgradeLevel& step = CurrentCarSpecs.Upgrades[static_cast<std::size_t>(level)];
  driving->topSpeed = step.TopSpeed;
  driving->acceleration = step.Accelration;
  driving->brakeForce = step.BrakeForce;
}

void Car::StartCarRide() {
  // A wrecked car stays Destroyed, and a second call during a ride does nothing.
  if (State != CarState::Idle) return;
  // The drag drops from 10 to 0.1 under the same condition, a marker object being set, under which
  // Start raised it.
  if (GetInParticles) {
    GetInParticles->SetActive(false);
    if (body) body->drag = kDrivingDrag;
  }
  SetMinimapMarker(false);
  State = CarState::Driving;
  // EndCarRide and ResetCar leave the body kinematic, and forces do not move a kinematic body.
  if (body) body->isKinematic = false;
  inCollision = false;
  HoldUpright(false);
  SetShown(Driver, true);
}

void Car::EndCarRide() {
  // CarDeath sets Destroyed before it calls this method, and the state test keeps the wreck from
  // turning back into an idle car.
  if (Driver && State != CarState::Destroyed) {
    Driver->SetActive(false);
    State = CarState::Idle;
  }
  SetMinimapMarker(true);
  if (body) body->isKinematic = true;
}

// The parked car shows on the minimap; the driven one is the player's own position there.
void Car::SetMinimapMarker(bool shown) {
  if (auto* marker = GetComponentInChildren<platform::MinimapMarker>(true)) marker->SetEnabled(shown);
}

void Car::ShowLights() {
  if (carLight) carLight->StartLights();
}

void Car::HideLights() {
  if (carLight) carLight->StopLights();
}

void Car::ApplyDamage(float damage) {
  // The negated comparison also catches NaN, for which every ordered comparison is false; isfinite
  // then stops positive infinity.
  if (!(damage >= 0.0f) || !std::isfinite(damage)) {
    platform::Debug::LogWarning(fmt::format("{}: damage of {} refused", gameObject().Path(), damage));
    return;
  }
  if (State != CarState::Driving) return;
  // Fractions are dropped: 12.9 costs 12 points and 0.6 costs none.
  ApplyDamageToCar(platform::mathf::FloorToIntSaturated(damage));
}

void Car::ApplyDamageToCar(int damage) {
  if (sheild > static_cast<float>(damage)) {
    sheild -= static_cast<float>(damage);
    return;
  }
  // With a shield of 5.5 and damage of 10, five whole points are covered, the half point is lost
  // with the shield, and 5 come off the health. A shield equal to the damage also gets here and
  // gives a rest of 0, so the health stays untouched.
  const int rest = damage - static_cast<int>(std::floor(sheild));
  sheild = 0.0f;
  if (rest < 1) return;
  const auto restPoints = static_cast<float>(rest);
  Health = Health > restPoints ? Health - restPoints : 0.0f;
  if (Health <= 0.0f) CarDeath();
}

void Car::CarDeath() {
  if (State == CarState::Destroyed) return;
  // Set before anything else runs: it blocks a second death from a later hit or from a listener of
  // OnCarDeath, and it makes EndCarRide skip its return to Idle. EndCarRide still shows the
  // minimap marker and makes the body kinematic.
  State = CarState::Destroyed;
  EndCarRide();
  SetShown(DestroyedParticle, true);
  OnCarDeath.Invoke();
  if (GameManager* manager = GameManager::Instance.Get()) manager->LevelFailed();
}

void Car::ResetCar() {
  if (body) body->isKinematic = true;
}

void Car::HoldUpright(bool hold) {
  heldUpright_ = hold;
  if (body) SetUprightConstraints(*body, hold);
}

void Car::OnCollisionEnter(const platform::Collision& collision) {
  // IgnoreCol starts true and is not raised again, so this drops just the first contact of the
  // component's life.
  if (IgnoreCol) {
    IgnoreCol = false;
    return;
  }
  if (inCollision) return;
  // Later contacts are ignored until OnCollisionExit has cleared the flag, so touching several
  // things at once costs the car only one hit.
  inCollision = true;
  platform::GameObject* other = collision.gameObject.Get();
  if (!other) return;
  if (collision.collider && !collision.collider->isTrigger) HoldUpright(true);
  if (other->CompareTag("Player")) return;
  if (CollisionSound && !CollisionSound->IsPlaying()) CollisionSound->PlayOneShot(CollisionSound->clip);

  const RegisteredPeer human = RegisteredPeer::InParents(*other, kHumanAI);
  const float speed = glm::length(collision.relativeVelocity);
  // At 12 m/s with a DamageFactor of 1, the car loses 10 points and a traffic car is sent 12,
  // while an opponent car is sent a fixed 10. A contact at exactly 3 m/s or less skips this block
  // but still reaches the human case below.
  if (speed > kHardImpactSpeed) {
    if (human && human.EnumFieldName("AI_State") == "Dead") return;
    ApplyDamageToCar(kImpactDamage);
    if (other->CompareTag("TrafficCar")) {
      platform::SendMessage(*other, "ApplyDamage", speed * DamageFactor);
      return;
    }
    if (const RegisteredPeer opponent = RegisteredPeer::InParents(*other, kOpponentCarAI)) {
      platform::Debug::Log("Apply Damage TO Car");
      const platform::Value ram[] = {kOpponentRamDamage};
      opponent.Call("ApplyCollisonDamage", ram);
    }
  }
  if (human) {
    ThrowHuman(human.component->gameObject(), collision);
    const platform::Value headShot = RegisteredEnumValue("AIPackage::DamagePoint", "HeadShot");
    if (!headShot.isNone()) platform::SendMessageUpwards(*other, "ApplyDamage", headShot);
  }
}

void Car::ThrowHuman(platform::GameObject& human, const platform::Collision& collision) {
  const glm::vec3 from = transform().position();
  const glm::vec3 to = collision.contacts.empty() ? human.transform().position() : collision.contacts.front().point;
  const glm::vec3 away = to - from;
  // Normalizing a zero vector would divide by zero, so coinciding points give a zero direction and
  // no push.
  const glm::vec3 direction = glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec3(0.0f);
  rb.clear();
  for (platform::RigidBody* part : human.GetComponentsInChildren<platform::RigidBody>(true)) {
    rb.emplace_back(part);
    // A kinematic body ignores forces, so it is released before the push; rb remembers it for
    // ResetRagdoll.
    part->isKinematic = false;
    part->AddForce(direction * kThrowForce);
  }
  Invoke([this] { ResetRagdoll(); }, kRagdollSeconds);
}

void Car::ResetRagdoll() {
  for (const auto& part : rb)
    if (part) part->isKinematic = true;
}

void Car::OnCollisionExit(const platform::Collision&) {
  HoldUpright(false);
  // The flag clears half a second late, so a car that bounces straight back into the same wall is
  // not charged twice.
  if (inCollision) Invoke([this] { inCollision = false; }, kCollisionResetSeconds);
  if (CollisionSound && CollisionSound->IsPlaying()) CollisionSound->Stop();
}

}  // namespace Prowler
