/*
 * Turns the first trigger entry into a single OnComplete event, then halts the car that the
 * entering collider belongs to and switches the trigger object off.
 */
#include "mission/PointReached.h"

#include <algorithm>

#include "platform/core/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "vehicles/Car.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

namespace {

// The player car (one of the vehicle manager's cars) that the object is part of, if any.
platform::GameObject* PoliceCarOf(platform::GameObject& part) {
  const VehicleManager* vm = VehicleManager::Instance.Get();
  if (!vm) return nullptr;
  // The collider may sit on a child of the car, so the search starts at the part itself and climbs
  // towards the root; empty entries in Carz are passed over.
  for (platform::GameObject* o = &part; o; o = o->parent())
    if (std::any_of(vm->Carz.begin(), vm->Carz.end(), [o](const auto& car) { return car && &car->gameObject() == o; })) return o;
  return nullptr;
}

}  // namespace

void PointReached::Register(platform::Registry& r) {
  r.Component<PointReached>("Prowler::PointReached")
      .Field("OnComplete", &PointReached::OnComplete)
      .Field("complete", &PointReached::complete);
}

void PointReached::OnTriggerEnter(platform::Collider& other) {
  if (complete) return;
  // Set before OnComplete runs, so an entry raised while its handlers work is already ignored.
  complete = true;
  OnComplete.Invoke();
  if (platform::GameObject* car = PoliceCarOf(other.gameObject()))
    if (auto* body = car->GetComponent<platform::RigidBody>()) {
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
    }
  gameObject().SetActive(false);
}

}  // namespace Prowler
