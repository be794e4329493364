/*
 * Keeps the list of tagged objects inside a trigger sphere and writes the best one into the owning
 * character's target. Trigger callbacks map each touching volume to the object that moves it, add
 * or remove that object, and then push a new choice to the owner. Start must run first, since it
 * finds the owner and creates the sphere. Pruning happens only when a target is asked for, so
 * stale entries can stay in the list between calls.
 */
#include "ai/AI_SphereSensor.h"

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

#include "ai/HumanAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicles/Car.h"

namespace AIPackage {

namespace {

// A player car that is not being driven is no target.
[[nodiscard]] bool IsParkedCar(const platform::GameObject& object) {
  // An object without a Car component is not a parked car, so characters pass this test.
  const Prowler::Car* car = object.GetComponent<Prowler::Car>();
  return car && car->State != Prowler::CarState::Driving;
}

// The character or vehicle a volume belongs to: the nearest object, from the volume's own
// upwards, that carries what moves it (a physics body or a character motor). A volume that
// nothing moves stands for its parent, or for its own object at the root.
[[nodiscard]] platform::GameObject& MovingRootOf(platform::Collider& volume) {
  // The climb lets several volumes of one character count as one target: a tagged limb collider
  // below an object with a CharacterMotor yields that object.
  for (platform::GameObject* o = &volume.gameObject(); o; o = o->parent())
    if (o->GetComponent<platform::RigidBody>() || o->GetComponent<platform::CharacterMotor>()) return *o;
  platform::GameObject* parent = volume.gameObject().parent();
  return parent ? *parent : volume.gameObject();
}

[[nodiscard]] bool IsDroppable(const platform::Ref<platform::GameObject>& entry) {
  // The empty test must stay first, because the other two dereference the entry.
  return !entry || !entry->activeInHierarchy() || IsParkedCar(*entry);
}

}  // namespace

void AI_SphereSensor::Register(platform::Registry& r) {
  r.Component<AI_SphereSensor>("AIPackage::AI_SphereSensor")
      .Field("tagsToDetect", &AI_SphereSensor::tagsToDetect)
      .Field("obstacleLayer", &AI_SphereSensor::obstacleLayer)
      .Field("getFromDistance", &AI_SphereSensor::getFromDistance)
      .Field("AIComponent", &AI_SphereSensor::AIComponent)
      .Field("targetsInArea", &AI_SphereSensor::targetsInArea)
      .Field("SensorRadius", &AI_SphereSensor::SensorRadius)
      .Field("sphere", &AI_SphereSensor::sphere)
      .Method("SetColliderRadius", &AI_SphereSensor::SetColliderRadius)
      .Method("GetTargetTransform", &AI_SphereSensor::GetTargetTransform)
      .Method("SetTagToDetect", &AI_SphereSensor::SetTagToDetect)
      .Method("RemoveTag", &AI_SphereSensor::RemoveTag);
}

void AI_SphereSensor::Start() {
  targetsInArea.clear();
  AIComponent = gameObject().GetComponentInParent<HumanAI>();
  auto& volume = gameObject().AddComponent<platform::SphereCollider>();
  volume.isTrigger = true;
  sphere = &volume;
  // The radius can be applied only now, as SetColliderRadius does nothing until sphere is set.
  SetColliderRadius(SensorRadius);
}

void AI_SphereSensor::SetColliderRadius(float radius) {
  if (sphere) sphere->radius = radius;
}

platform::Ref<platform::GameObject> AI_SphereSensor::GetTargetTransform() {
  if (targetsInArea.empty()) return {};
  // Sorting is skipped on a call that drops an entry. With a vanished object, one at 4 m and one
  // at 2 m in that order, the first call drops the vanished one and returns the 4 m one; the next
  // call sorts and returns the 2 m one.
  if (!PruneOne() && getFromDistance) SortByDistance();
  return targetsInArea.empty() ? platform::Ref<platform::GameObject>() : targetsInArea.front();
}

void AI_SphereSensor::SetTagToDetect(platform::Ref<platform::GameObject> placement) {
  if (!placement || tagsToDetect.Contains(placement->tag())) return;
  tagsToDetect.Add(placement->tag());
  // The placement becomes a target at once, wherever it stands, without having to touch the
  // sphere.
  targetsInArea.push_back(placement);
  PushTarget(false);
}

void AI_SphereSensor::RemoveTag(platform::Ref<platform::GameObject> placement) {
  if (!placement || !tagsToDetect.Contains(placement->tag())) return;
  tagsToDetect.Remove(placement->tag());
  std::erase(targetsInArea, placement);
  // Passing false clears the owner's target when nothing is left, even in the middle of an attack.
  PushTarget(false);
}

void AI_SphereSensor::OnTriggerStay(platform::Collider& other) {
  platform::GameObject* target = CandidateFor(other);
  // The stay callback repeats while a volume is inside, so the InArea test prevents duplicates.
  // The car test covers both the volume's object and its moving root, since the Car component may
  // sit on either.
  if (!target || InArea(*target) || IsParkedCar(other.gameObject()) || IsParkedCar(*target)) return;
  targetsInArea.emplace_back(target);
  PushTarget(false);
}

void AI_SphereSensor::OnTriggerExit(platform::Collider& other) {
  platform::GameObject* target = CandidateFor(other);
  if (!target || !InArea(*target)) return;
  // One leaving volume removes the whole target. If another tagged volume of it is still inside,
  // the next OnTriggerStay adds it back.
  std::erase(targetsInArea, platform::Ref<platform::GameObject>(target));
  PushTarget(true);
}

platform::GameObject* AI_SphereSensor::CandidateFor(platform::Collider& other) const {
  if (!gameObject().activeInHierarchy() || tagsToDetect.empty()) return nullptr;
  if (!tagsToDetect.Contains(other.gameObject().tag())) return nullptr;
  return &MovingRootOf(other);
}

bool AI_SphereSensor::InArea(const platform::GameObject& target) const {
  return std::any_of(targetsInArea.begin(), targetsInArea.end(),
                     [&target](const platform::Ref<platform::GameObject>& entry) { return entry.Get() == &target; });
}

void AI_SphereSensor::PushTarget(bool keepWhileAttacking) {
  // The choice is made before the owner is checked, so pruning and sorting take place even without
  // an owner.
  platform::Ref<platform::GameObject> best = GetTargetTransform();
  if (!AIComponent) return;
  // An attacker whose last target leaves the sphere keeps aiming at it; in other states the target
  // becomes empty.
  if (!best && keepWhileAttacking && AIComponent->AI_State == State::Attack) return;
  AIComponent->target = best;
}

bool AI_SphereSensor::PruneOne() {
  // Only the first stale entry goes, so three stale entries take three calls to clear.
  const auto dropped = std::find_if(targetsInArea.begin(), targetsInArea.end(), IsDroppable);
  if (dropped == targetsInArea.end()) return false;
  targetsInArea.erase(dropped);
  return true;
}

void AI_SphereSensor::SortByDistance() {
  const glm::vec3 centre = transform().position();
  auto distance = [&centre](const platform::Ref<platform::GameObject>& entry) {
    // An entry whose object is gone gets an infinite distance and sorts behind the live ones
    // instead of being dereferenced.
    return entry ? glm::distance(centre, entry->transform().position()) : std::numeric_limits<float>::infinity();
  };
  // The stable sort keeps equally distant targets in their present order, so the choice does not
  // flip between them.
  std::stable_sort(targetsInArea.begin(), targetsInArea.end(),
                   [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

}  // namespace AIPackage
