/*
 * Drives a city car along waypoints on physics wheels and, once it is attacked, blows it apart and
 * removes it. Configure prepares the model; Init loads the first container and schedules
 * DrivingStep, and Start calls it when a path is set. A step hands its results on through shared
 * fields: steer, speed, distance and brake are updated first, then the wheels are driven from
 * them. DestroyCar and DestroyByHookHandler both set Cardestroyed, which stops later steps from
 * acting, and both end in WreckRoutine.
 */
#include "traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/packages/TrafficSpawner.h"
#include "platform/packages/WaypointContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Tween.h"
#include "state/GameConstants.h"
#include "traffic/DestroyedMat.h"

namespace Prowler {

namespace {

constexpr std::size_t kWheelCount = 4;
constexpr std::size_t kDrivenWheels = 2;  // the front wheels drive and steer
constexpr float kMinCarMass = 4000.0f;    // kg
constexpr float kSuspensionDistance = 0.05f;  // m
constexpr float kWheelMass = 1500.0f;         // kg
constexpr float kSteerPerWheelbase = 12.0f;   // degrees of steer limit per metre of wheelbase
constexpr float kMinSteerLimit = 35.0f;       // degrees
constexpr float kMaxSteerLimit = 72.0f;       // degrees
constexpr glm::vec3 kRayOriginOffset{0.0f, 0.5f, 0.6f};  // m, from the front wheels' local z
constexpr float kBlastForce = 1000.0f;  // N at the blast's centre
constexpr float kBlastRadius = 50.0f;   // m
constexpr float kMinLift = 5.0f;        // m the blast centre is lowered by, drawn per part
constexpr float kMaxLift = 15.2f;
constexpr float kPartLifetime = 3.0f;   // s a thrown part stays
constexpr float kWreckMass = 1.0f;      // kg
constexpr float kWreckSettle = 1.5f;    // s after the blow-up
constexpr float kDemoRemoval = 3.0f;    // s more before removal while the demo mission plays
constexpr float kRemoval = 1.0f;        // s more before removal otherwise
constexpr int kLevelsWithoutTraffic[] = {1, 3};
constexpr float kNearestHit = 0.01f;  // m: a hit at the ray's origin brakes as one this far

void RegisterRecords(platform::Registry& r) {
  using Setting = TrafficCar::CarSetting;
  r.Record<Setting>("Prowler::CarSetting")
      .Field("showNormalGizmos", &Setting::showNormalGizmos)
      .Field("carSteer", &Setting::carSteer)
      .Field("springs", &Setting::springs)
      .Field("dampers", &Setting::dampers)
      .Field("carPower", &Setting::carPower)
      .Field("brakePower", &Setting::brakePower)
      .Field("limitSpeed", &Setting::limitSpeed)
      .Field("maxSteerAngle", &Setting::maxSteerAngle);
  using Wheels = TrafficCar::CarWheelsTransform;
  r.Record<Wheels>("Prowler::CarWheelsTransform")
      .Field("frontRight", &Wheels::frontRight)
      .Field("frontLeft", &Wheels::frontLeft)
      .Field("backRight", &Wheels::backRight)
      .Field("backLeft", &Wheels::backLeft)
      .Field("backRight2", &Wheels::backRight2)
      .Field("backLeft2", &Wheels::backLeft2);
}

// The first object under `car` named `name` (the car itself left out).
platform::GameObject* FindUnder(const platform::GameObject& car, std::string_view name) {
  for (platform::Transform* node : car.transform().Descendants(/*includeSelf=*/false))
    if (node->gameObject().name() == name) return &node->gameObject();
  return nullptr;
}

platform::GameObject* DirectChild(const platform::GameObject& car, std::string_view name) {
  for (int i = 0; i < car.transform().childCount(); ++i)
    if (platform::Transform* child = car.transform().GetChild(i); child->gameObject().name() == name)
      return &child->gameObject();
  return nullptr;
}

}  // namespace

// As a static member this can name the private fields. The two records are registered ahead of the
// component whose fields hold them.
void TrafficCar::Register(platform::Registry& r) {
  RegisterRecords(r);
  r.Component<TrafficCar>("Prowler::TrafficCar")
      .Field("timeStoped", &TrafficCar::timeStoped)
      .Field("Cardestroyed", &TrafficCar::Cardestroyed)
      .Field("path", &TrafficCar::path)
      .Field("atualWay", &TrafficCar::atualWay)
      .Field("mRayC", &TrafficCar::mRayC)
      .Field("wheel", &TrafficCar::wheel)
      .Field("wCollider", &TrafficCar::wCollider)
      .Field("countWays", &TrafficCar::countWays)
      .Field("nodes", &TrafficCar::nodes)
      .Field("currentNode", &TrafficCar::currentNode)
      .Field("distance", &TrafficCar::distance)
      .Field("steer", &TrafficCar::steer)
      .Field("speed", &TrafficCar::speed)
      .Field("brake", &TrafficCar::brake)
      .Field("motorTorque", &TrafficCar::motorTorque)
      .Field("steerCurAngle", &TrafficCar::steerCurAngle)
      .Field("relativeVector", &TrafficCar::relativeVector)
      .Field("wheelsTransforms", &TrafficCar::wheelsTransforms)
      .Field("DestroyedMaterial", &TrafficCar::DestroyedMaterial)
      .Field("carHelath", &TrafficCar::carHelath)
      .Field("carSetting", &TrafficCar::carSetting)
      .Field("shiftCentre", &TrafficCar::shiftCentre)
      .Field("iRC", &TrafficCar::iRC)
      .Field("Meshes", &TrafficCar::Meshes)
      .Method("Configure", &TrafficCar::Configure)
      .Method("Init", &TrafficCar::Init)
      .Method("DestroyCar", &TrafficCar::DestroyCar)
      .Method("DestroyByHookHandler", &TrafficCar::DestroyByHookHandler);
}

void TrafficCar::Start() {
  // On levels 1 and 3 the car is switched off before Init, so Start schedules no driving.
  if (std::ranges::find(kLevelsWithoutTraffic, GameConstants::LEVELNO) != std::end(kLevelsWithoutTraffic)) {
    gameObject().SetActive(false);
    return;
  }
  // The base angles are read before Init below schedules any step, because TurnSteeringWheel works
  // out every turn from them.
  if (platform::GameObject* steeringWheel = carSetting.carSteer.Get())
    steerCurAngle = steeringWheel->transform().localEulerAngles();
  if (path) Init(path);
  if (DestroyedMat* holder = DestroyedMat::instance.Get()) DestroyedMaterial = holder->DestroyedMaterial;
}

// A second Init (the spawner's and the scene's) restarts the one schedule of driving steps.
void TrafficCar::Init(platform::Ref<platform::GameObject> pth) {
  if (!pth) return;
  path = pth;
  body = GetComponent<platform::RigidBody>();
  // The centre of mass computed by Configure reaches the body only here, so a new value takes
  // effect at the next Init.
  if (body) body->centerOfMass = shiftCentre;
  atualWay = pth;
  LoadWaypoints(*pth);
  // Left at its default of 0, the distance would be under the 5 m reach and the first step would
  // skip the first waypoint.
  if (platform::Transform* node = CurrentNode()) distance = glm::distance(transform().position(), node->position());
  CancelInvoke();
  InvokeRepeating([this] { DrivingStep(); }, kDrivingStep, kDrivingStep);
}

// The container's direct children, in child order, become the waypoints, and driving starts again
// at the first. Without a WaypointContainer on the object the waypoints still load, but
// EnterNextContainer finds no way on.
void TrafficCar::LoadWaypoints(platform::GameObject& containerObject) {
  container = containerObject.GetComponent<platform::WaypointContainer>();
  nodes.clear();
  for (int i = 0; i < containerObject.transform().childCount(); ++i)
    nodes.emplace_back(&containerObject.transform().GetChild(i)->gameObject());
  currentNode = 0;
  countWays = static_cast<int>(nodes.size());
}

// Null when the container has no children or the waypoint object is gone; steer and distance then
// keep their last values.
platform::Transform* TrafficCar::CurrentNode() const {
  if (currentNode < 0 || currentNode >= static_cast<int>(nodes.size())) return nullptr;
  platform::GameObject* node = nodes[static_cast<std::size_t>(currentNode)].Get();
  return node ? &node->transform() : nullptr;
}

// The order matters: steer sets the ray's direction, and speed and brake must be current before
// DriveWheel reads them. CheckWaypoint runs after Steer, so a newly taken waypoint is steered for
// from the next step on.
void TrafficCar::DrivingStep() {
  if (Cardestroyed) return;
  Steer();
  speed = body ? glm::length(body->velocity()) * kKmhPerMs : 0.0f;
  TurnRayOrigin();
  CheckWaypoint();
  // Six steps of 0.02 s make one ray every 0.12 s; in between, the wheels keep using the stored
  // brake demand.
  if (++iRC >= kStepsPerRay) {
    brake = ObstacleBrake();
    iRC = 0;
  }
  timeStoped = speed < kStoppedSpeed ? timeStoped + platform::Time::deltaTime() : 0.0f;
  for (std::size_t i = 0; i < kWheelCount; ++i) DriveWheel(i);
  // The second rear axle has no physics wheels, so its meshes copy the back right wheel's rotation
  // after DriveWheel has updated it.
  if (platform::GameObject* extraRight = wheelsTransforms.backRight2.Get()) {
    if (platform::GameObject* rear = wheelsTransforms.backRight.Get()) {
      extraRight->transform().SetRotation(rear->transform().rotation());
      if (platform::GameObject* extraLeft = wheelsTransforms.backLeft2.Get())
        extraLeft->transform().SetRotation(rear->transform().rotation());
    }
  }
  TurnSteeringWheel();
}

// The steer angle is the current waypoint's sideways share of the way there.
void TrafficCar::Steer() {
  platform::Transform* node = CurrentNode();
  if (!node) return;
  relativeVector = transform().InverseTransformPoint(node->position());
  const float length = glm::length(relativeVector);
  // A waypoint 3 m to the side and 4 m ahead is 5 m away, so a 40 degree limit gives 3 / 5 × 40 =
  // 24 degrees. The check avoids dividing by zero when the car is exactly on the waypoint.
  steer = length > 0.0f ? relativeVector.x / length * carSetting.maxSteerAngle : 0.0f;
}

// The distance tested was measured in the previous step or by Init. With 4 waypoints the index
// runs from 0 to 3, and coming within 5 m of the last one leads on to another container.
void TrafficCar::CheckWaypoint() {
  if (distance < kWaypointReach) {
    if (currentNode < countWays - 1) ++currentNode;
    else EnterNextContainer();
  }
  if (platform::Transform* node = CurrentNode()) distance = glm::distance(transform().position(), node->position());
}

// At a dead end the car keeps heading for the last waypoint.
void TrafficCar::EnterNextContainer() {
  platform::WaypointContainer* current = container.Get();
  if (!current) return;
  const std::vector<platform::WaypointContainer*> next = current->NextContainers();
  if (next.empty()) return;
  const int drawn = platform::Engine::Instance().random().Range(0, static_cast<int>(next.size()));
  platform::GameObject& chosen = next[static_cast<std::size_t>(drawn)]->gameObject();
  atualWay = &chosen;
  // This also replaces container and resets currentNode, so CheckWaypoint next measures the way to
  // the new first waypoint.
  LoadWaypoints(chosen);
}

// Turning the origin by the steer angle makes the ray look where the front wheels point, not
// straight along the body.
void TrafficCar::TurnRayOrigin() {
  if (platform::GameObject* origin = mRayC.Get())
    origin->transform().SetLocalRotation(glm::angleAxis(glm::radians(steer), glm::vec3{0.0f, 1.0f, 0.0f}));
}

// 6000 / d for the nearest solid volume d metres ahead that is not part of this car, else 0.
// Trigger zones on the road do not make traffic brake.
float TrafficCar::ObstacleBrake() const {
  const platform::GameObject* origin = mRayC.Get();
  if (!origin) return 0.0f;
  const platform::Transform& ray = origin->transform();
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(ray.position(), ray.forward(), kRayLength,
                                                                       platform::Physics::kAllLayers,
                                                                       platform::QueryTriggers::Ignore)) {
    const platform::Collider* volume = hit.collider.Get();
    if (volume && volume->transform().IsChildOf(transform())) continue;
    // The demand grows as the gap closes: 1000 at the ray's full 6 m, 2000 at 3 m. The 0.01 m
    // floor prevents a division by zero and caps it at 600000.
    return kRayBrake / std::max(hit.distance, kNearestHit);
  }
  return 0.0f;
}

void TrafficCar::DriveWheel(std::size_t index) {
  const CarSetting& setting = carSetting;
  // With a limit of 30 km/h, 35 km/h gives over = 0.5 and a demand of 550; from 40 km/h it is
  // 1000. The maximum keeps a stronger obstacle demand, and the raised value stays in brake until
  // the next ray step replaces it.
  if (speed > setting.limitSpeed) {
    const float over = std::clamp((speed - setting.limitSpeed) / kOverSpeedRange, 0.0f, 1.0f);
    brake = std::max(brake, std::lerp(kMinOverSpeedBrake, kMaxOverSpeedBrake, over));
  }
  platform::WheelCollider* physicsWheel = index < wCollider.size() ? wCollider[index].Get() : nullptr;
  if (!physicsWheel) return;
  if (brake != 0.0f) {
    physicsWheel->motorTorque = 0.0f;
    physicsWheel->brakeTorque = brake * setting.brakePower;
  } else {
    physicsWheel->brakeTorque = 0.0f;
  }
  if (index < kDrivenWheels) {
    // Drive fades linearly with speed: with carPower 120 and a limit of 30 km/h it is 3600 N·m at
    // standstill, 1800 at 15 km/h and 0 from 30 up. A limit of 0 or less gives no drive.
    const float share = setting.limitSpeed > 0.0f ? std::clamp(speed / setting.limitSpeed, 0.0f, 1.0f) : 1.0f;
    motorTorque = std::lerp(setting.carPower * kTorquePerPower, 0.0f, share);
    physicsWheel->motorTorque = motorTorque;
    physicsWheel->steerAngle = steer;
  }
  if (platform::GameObject* mesh = index < wheel.size() ? wheel[index].Get() : nullptr) {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    physicsWheel->GetWorldPose(position, rotation);
    mesh->transform().SetPositionAndRotation(position, rotation);
  }
}

// Each turn starts from the stored base angles, so successive steer angles do not add up.
void TrafficCar::TurnSteeringWheel() {
  if (platform::GameObject* steeringWheel = carSetting.carSteer.Get())
    steeringWheel->transform().SetLocalEulerAngles({steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - steer});
}

// The flag is shared with DestroyByHookHandler, so whichever request comes first wins. The pull
// starts at once and takes 3 s whatever waitSeconds is, so a shorter wait blows the car up on the
// way.
void TrafficCar::DestroyCar(float waitSeconds) {
  if (Cardestroyed) return;
  Cardestroyed = true;
  PullTowardPlayer();
  StartRoutine(WreckRoutine(waitSeconds));
}

void TrafficCar::DestroyByHookHandler() {
  if (Cardestroyed) return;
  Cardestroyed = true;
  StartRoutine(HookRoutine());
}

// Without a player the wreck stays where it is.
void TrafficCar::PullTowardPlayer() {
  platform::GameObject* player = GameConstants::Player.Get();
  if (!player) return;
  platform::Tween::Move(gameObject(), player->transform().position(), kPullSeconds).SetEase(platform::Ease::InSine);
}

// The pull starts 1.25 s after the hook and the blow-up comes at 3.25 s, one second before the 3 s
// pull would end.
platform::Routine TrafficCar::HookRoutine() {
  co_await platform::WaitSeconds(kHookDelay);
  PullTowardPlayer();
  co_await WreckRoutine(kHookWreckWait);
}

// The object goes 1.5 + 1 = 2.5 s after the blow-up, or 1.5 + 3 = 4.5 s when the demo preference
// is not zero.
platform::Routine TrafficCar::WreckRoutine(float wait) {
  co_await platform::WaitSeconds(wait);
  platform::Engine& engine = platform::Engine::Instance();
  if (DestroyedMat* holder = DestroyedMat::instance.Get(); holder && holder->Explsoion)
    engine.Instantiate(*holder->Explsoion, transform().position(), transform().rotation());
  ThrowPartsApart();
  // The spawner is told at the blow-up, while the wreck itself is still in the scene.
  if (platform::TrafficSpawner* spawner = platform::TrafficSpawner::Find()) spawner->VehicleRemoved();
  if (platform::RigidBody* carBody = GetComponent<platform::RigidBody>()) {
    carBody->isKinematic = false;
    carBody->mass = kWreckMass;
  }
  co_await platform::WaitSeconds(kWreckSettle);
  const bool demo = engine.prefs().GetInt(GameConstants::DemoPref, 0) != 0;
  co_await platform::WaitSeconds(demo ? kDemoRemoval : kRemoval);
  engine.Destroy(gameObject());
}

void TrafficCar::ThrowPartsApart() {
  platform::Engine& engine = platform::Engine::Instance();
  const glm::vec3 blastCentre = transform().position();
  for (const platform::Ref<platform::Renderer>& ref : Meshes) {
    platform::Renderer* part = ref.Get();
    if (!part) continue;
    platform::GameObject& piece = part->gameObject();
    // Once detached, the part keeps its place in the world and is not removed with the car, which
    // may go after 2.5 s while the part stays 3 s.
    piece.transform().SetParent(nullptr, /*worldPositionStays=*/true);
    // A blast moves only a non-kinematic rigid body, so one is added where missing and the flag is
    // cleared before the push.
    platform::RigidBody* loose = piece.GetComponent<platform::RigidBody>();
    if (!loose) loose = &piece.AddComponent<platform::RigidBody>();
    loose->isKinematic = false;
    loose->AddExplosionForce(kBlastForce, blastCentre, kBlastRadius, engine.random().Range(kMinLift, kMaxLift));
    if (DestroyedMaterial) part->SetMaterial(DestroyedMaterial);
    platform::Debug::Log("Force Added : " + piece.name());
    if (platform::Collider* volume = piece.GetComponent<platform::Collider>()) engine.Destroy(*volume);
    engine.Destroy(piece, kPartLifetime);
  }
}

// The wheel meshes are found first because the ray origin, steer limit and physics wheels are
// worked out from them. On another run the body and ray origin are reused, while the physics
// wheels are replaced.
void TrafficCar::Configure() {
  FindWheelMeshes();
  body = GetComponent<platform::RigidBody>();
  if (!body) body = &gameObject().AddComponent<platform::RigidBody>();
  body->mass = std::max(body->mass, kMinCarMass);
  ConfigureRayOrigin();
  const CarWheelsTransform& meshes = wheelsTransforms;
  if (meshes.frontRight && meshes.backRight) {
    const float wheelbase = glm::distance(meshes.frontRight->transform().position(), meshes.backRight->transform().position());
    // A wheelbase of 3.3 m gives 39.6, floored to 39 degrees; from 6 m up the limit is 72. If
    // either right-hand mesh is missing, the configured limit stays.
    carSetting.maxSteerAngle = std::floor(std::clamp(wheelbase * kSteerPerWheelbase, kMinSteerLimit, kMaxSteerLimit));
  }
  // The front wheels must come first, since DriveWheel drives and steers the first two entries.
  wheel = {meshes.frontRight, meshes.frontLeft, meshes.backRight, meshes.backLeft};
  wCollider.clear();
  glm::vec3 contactSum{0.0f};
  int contacts = 0;
  for (const platform::Ref<platform::GameObject>& mesh : wheel) {
    if (!mesh) {
      // An empty entry keeps both lists aligned, as DriveWheel uses one index for wheel and
      // wCollider.
      wCollider.emplace_back();
      continue;
    }
    platform::WheelCollider& physicsWheel = CreatePhysicsWheel(*mesh);
    wCollider.emplace_back(&physicsWheel);
    // The contact point is the wheel's centre in the car's space, lowered by the radius: a centre
    // at y = 0.35 with radius 0.35 gives 0. The mean of these points becomes the centre of mass.
    glm::vec3 contact = transform().InverseTransformPoint(mesh->transform().position());
    contact.y -= physicsWheel.radius;
    contactSum += contact;
    ++contacts;
  }
  if (contacts > 0) shiftCentre = contactSum / static_cast<float>(contacts);
}

// Wheel meshes left unset are found by name under the car.
void TrafficCar::FindWheelMeshes() {
  CarWheelsTransform& meshes = wheelsTransforms;
  const platform::GameObject& car = gameObject();
  if (!meshes.frontRight) meshes.frontRight = FindUnder(car, "FR");
  if (!meshes.frontLeft) meshes.frontLeft = FindUnder(car, "FL");
  if (!meshes.backRight) meshes.backRight = FindUnder(car, "BR");
  if (!meshes.backLeft) meshes.backLeft = FindUnder(car, "BL");
  // The second rear axle is looked for among the direct children only; if it is not found,
  // DrivingStep skips it.
  if (!meshes.backRight2) meshes.backRight2 = DirectChild(car, "BR2");
  if (!meshes.backLeft2) meshes.backLeft2 = DirectChild(car, "BL2");
}

void TrafficCar::ConfigureRayOrigin() {
  // An existing origin keeps its placement, so a position set by hand survives another Configure.
  if (platform::GameObject* existing = DirectChild(gameObject(), "RayC")) {
    mRayC = existing;
    return;
  }
  platform::GameObject& origin = gameObject().CreateChild("RayC", gameObject().layer());
  const float frontZ = wheelsTransforms.frontRight
                           ? transform().InverseTransformPoint(wheelsTransforms.frontRight->transform().position()).z
                           : 0.0f;
  // Only z comes from the front wheel: at z = 1.4 m the ray starts 2.0 m forward and 0.5 m up, on
  // the car's centre line.
  origin.transform().SetLocalPosition(kRayOriginOffset + glm::vec3{0.0f, 0.0f, frontZ});
  origin.transform().SetLocalRotation(glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
  mRayC = &origin;
}

// A fresh physics wheel child at the mesh, turned as the car; one left from an earlier run goes.
platform::WheelCollider& TrafficCar::CreatePhysicsWheel(platform::GameObject& mesh) {
  const std::string name = mesh.name() + " - WheelCollider";
  if (platform::GameObject* old = DirectChild(gameObject(), name)) {
    // Renaming frees the name, so a lookup finds the new wheel even if the old object is still
    // there.
    old->SetName(name + " (removed)");
    platform::Engine::Instance().Destroy(*old);
  }
  platform::GameObject& holder = gameObject().CreateChild(name, gameObject().layer());
  holder.transform().SetPositionAndRotation(mesh.transform().position(), transform().rotation());
  auto& physicsWheel = holder.AddComponent<platform::WheelCollider>();
  physicsWheel.suspensionSpring.spring = carSetting.springs;
  physicsWheel.suspensionSpring.damper = carSetting.dampers;
  physicsWheel.suspensionDistance = kSuspensionDistance;
  const platform::Renderer* renderer = mesh.GetComponent<platform::Renderer>();
  // The radius is half the size along z: 0.7 at scale 1 gives 0.35. Without a renderer the size
  // counts as 1, giving 0.5 at scale 1.
  const float sizeZ = renderer ? renderer->boundsSize.z : 1.0f;
  physicsWheel.radius = sizeZ * mesh.transform().localScale().z * 0.5f;
  physicsWheel.mass = kWheelMass;
  return physicsWheel;
}

}  // namespace Prowler
