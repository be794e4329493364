/*
 * Turns and drives a traffic car's wheels along a waypoint path, and wrecks the car when it is
 * shot. LoadPath fills nodes from the path, and each physics step then steers towards a node and
 * applies torque. ApplyBulletDamage sets Cardestroyed, which ends the driving, then schedules the
 * blow-up and the removal of the car.
 */
#include "traffic/CarAI.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/PathFollower.h"
#include "platform/physics/WheelCollider.h"
#include "traffic/BlowApart.h"

namespace Prowler {

namespace {

constexpr std::size_t kWheelCount = 4;
constexpr std::size_t kSteeredWheels = 2;

}  // namespace

void CarAI::Register(platform::Registry& r) {
  r.Component<CarAI>("Prowler::CarAI")
      .Field("path", &CarAI::path)
      .Field("maxSteerAngle", &CarAI::maxSteerAngle)
      .Field("wheels", &CarAI::wheels)
      .Field("Tyres", &CarAI::Tyres)
      .Field("IsforecAdded", &CarAI::IsforecAdded)
      .Field("PrefabExplosion", &CarAI::PrefabExplosion)
      .Field("ExplosionSound", &CarAI::ExplosionSound)
      .Field("DestroyedMaterial", &CarAI::DestroyedMaterial)
      .Field("CarBody", &CarAI::CarBody)
      .Field("carDestroyWaitTime", &CarAI::carDestroyWaitTime)
      .Field("nodes", &CarAI::nodes)
      .Field("currectNode", &CarAI::currectNode)
      .Field("Meshes", &CarAI::Meshes)
      .Field("Cardestroyed", &CarAI::Cardestroyed)
      .Method("LoadPath", &CarAI::LoadPath)
      .Method("ApplySteer", &CarAI::ApplySteer)
      .Method("ApplyBulletDamage", &CarAI::ApplyBulletDamage);
}

void CarAI::OnEnable() { LoadPath(); }

void CarAI::Start() { LoadPath(); }

void CarAI::FixedUpdate() {
  if (path && !Cardestroyed) ApplySteer();
}

void CarAI::LoadPath() {
  const auto* follower = GetComponent<platform::PathFollower>();
  platform::WaypointPath* followed = follower ? follower->currentPath() : nullptr;
  platform::GameObject* followedObject = followed ? &followed->gameObject() : nullptr;
  // The follower's path wins when it has one; otherwise the path already set is kept.
  if (followedObject && path.Get() != followedObject) path = followedObject;
  if (!path) return;
  // Rebuilt from empty because LoadPath runs from both OnEnable and Start, and appending would
  // list each waypoint twice.
  nodes.clear();
  for (platform::Transform* node : path->transform().Descendants(/*includeSelf=*/false))
    nodes.emplace_back(&node->gameObject());
}

void CarAI::ApplySteer() {
  Steer();
  DriveWheels();
}

// The front wheels point at the waypoint after currectNode, by its sideways share of the way there.
void CarAI::Steer() {
  const std::size_t next = static_cast<std::size_t>(currectNode) + 1;
  // The sign needs its own test: cast to unsigned, -1 plus 1 wraps to 0 and would pass the size
  // check. At the last node there is no next one, and the wheels keep their angle.
  if (currectNode < 0 || next >= nodes.size() || !nodes[next]) return;
  const glm::vec3 target = nodes[next]->transform().position();
  const float distance = glm::distance(target, transform().position());
  // Standing exactly on the waypoint would divide by zero below.
  if (distance <= 0.0f) return;
  // Example: a waypoint 5 away with a local x of 3 and a maxSteerAngle of 40 gives 3 / 5 * 40 =
  // 24; a negative x steers the other way.
  const float steer = transform().InverseTransformPoint(target).x / distance * maxSteerAngle;
  for (std::size_t i = 0; i < kSteeredWheels && i < wheels.size(); ++i)
    if (wheels[i]) wheels[i]->steerAngle = steer;
}

void CarAI::DriveWheels() {
  const auto* agent = GetComponent<platform::NavAgent>();
  // Without an agent the torque is set to zero rather than left at its last value.
  const float torque = agent ? agent->speed * kTorquePerSpeed : 0.0f;
  for (std::size_t i = 0; i < kWheelCount && i < wheels.size(); ++i) {
    platform::WheelCollider* wheel = wheels[i].Get();
    if (!wheel) continue;
    wheel->motorTorque = torque;
    // Tyres pairs with wheels by index; a wheel without a tyre model is still driven.
    if (i >= Tyres.size() || !Tyres[i]) continue;
    glm::vec3 position{0.0f};
    // glm::quat takes w first, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    wheel->GetWorldPose(position, rotation);
    Tyres[i]->transform().SetPositionAndRotation(position, rotation);
  }
}

// A wreck hit again explodes again; only parts already blown apart are not blown again.
void CarAI::ApplyBulletDamage() {
  if (auto* follower = GetComponent<platform::PathFollower>()) follower->Stop();
  // Makes FixedUpdate skip ApplySteer from now on.
  Cardestroyed = true;
  platform::Engine& engine = platform::Engine::Instance();
  platform::GameObject* wreck = CarBody.Get();
  if (wreck) {
    platform::Debug::Log("Car Body Not Null");
  } else {
    platform::Debug::Log("Car Body is Null");
    // With no CarBody set, the first child stands in as the object to repaint.
    if (platform::Transform* first = transform().GetChild(0)) wreck = &first->gameObject();
  }
  if (PrefabExplosion) engine.Instantiate(*PrefabExplosion, transform().position(), transform().rotation());
  if (wreck && DestroyedMaterial)
    if (auto* renderer = wreck->GetComponent<platform::Renderer>()) renderer->SetMaterial(DestroyedMaterial);
  // Once BlowUp has run, further hits schedule no other one.
  if (!IsforecAdded) Invoke([this] { BlowUp(); }, kBlowUpDelay);
  // The wait has to be longer than kBlowUpDelay, or the car is gone before its parts are thrown.
  engine.Destroy(gameObject(), carDestroyWaitTime);
}

void CarAI::BlowUp() {
  IsforecAdded = true;
  BlowApart(gameObject(), Meshes, DestroyedMaterial);
}

}  // namespace Prowler
