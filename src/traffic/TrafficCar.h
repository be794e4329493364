#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Material;
class Registry;
class Renderer;
class RigidBody;
class WaypointContainer;
class WheelCollider;
}  // namespace platform

namespace Prowler {

// An ambient city car driven by physics through the road network: waypoint containers whose
// waypoints it drives in order before going on into a random next container. Every driving step
// (0.02 s) it steers its front wheels toward the current waypoint, holds its speed under the
// limit, and brakes for whatever a short forward ray meets. The hero's attacks wreck it: it is
// pulled toward the player and blows apart.
class TrafficCar : public platform::Component {
 public:
  struct CarSetting {
    bool showNormalGizmos = false;                // editor drawing only
    platform::Ref<platform::GameObject> carSteer;  // steering-wheel mesh, turned with the steer angle; optional
    float springs = 25000.0f;                     // N/m, suspension spring of every physics wheel
    float dampers = 1500.0f;                      // N·s/m, suspension damper of every physics wheel
    float carPower = 120.0f;                      // front-wheel torque at standstill is carPower × 30
    float brakePower = 8.0f;                      // brake torque per unit of brake demand
    float limitSpeed = 30.0f;                     // km/h
    float maxSteerAngle = 40.0f;                  // degrees, for a waypoint straight to the side
  };

  struct CarWheelsTransform {
    platform::Ref<platform::GameObject> frontRight;
    platform::Ref<platform::GameObject> frontLeft;
    platform::Ref<platform::GameObject> backRight;
    platform::Ref<platform::GameObject> backLeft;
    platform::Ref<platform::GameObject> backRight2;  // second rear axle; optional
    platform::Ref<platform::GameObject> backLeft2;   // second rear axle; optional
  };

  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> path;      // first waypoint container
  platform::Ref<platform::GameObject> atualWay;  // current waypoint container
  platform::Ref<platform::GameObject> mRayC;     // origin of the obstacle ray
  std::vector<platform::Ref<platform::GameObject>> wheel;              // front right, front left, back right, back left
  std::vector<platform::Ref<platform::WheelCollider>> wCollider;      // one per wheel mesh, same order
  float brake = 0.0f;        // brake demand
  float motorTorque = 0.0f;  // N·m, last front-wheel drive torque
  CarWheelsTransform wheelsTransforms;
  std::shared_ptr<platform::Material> DestroyedMaterial;  // wreck material, taken at start
  float carHelath = 100.0f;                               // configuration only
  CarSetting carSetting;
  std::vector<platform::Ref<platform::Renderer>> Meshes;  // body parts thrown apart on destruction

  static constexpr float kDrivingStep = 0.02f;        // s between driving steps
  static constexpr int kStepsPerRay = 6;              // driving steps between obstacle rays
  static constexpr float kRayLength = 6.0f;           // m
  static constexpr float kRayBrake = 6000.0f;         // brake demand × metres of the hit distance
  static constexpr float kWaypointReach = 5.0f;       // m: this near, the next waypoint is taken
  static constexpr float kStoppedSpeed = 5.0f;        // km/h
  static constexpr float kKmhPerMs = 3.6f;
  static constexpr float kTorquePerPower = 30.0f;     // N·m of standstill drive per unit of carPower
  static constexpr float kMinOverSpeedBrake = 100.0f;  // brake demand just over the limit
  static constexpr float kMaxOverSpeedBrake = 1000.0f; // brake demand 10 km/h or more over it
  static constexpr float kOverSpeedRange = 10.0f;     // km/h
  static constexpr float kPullSeconds = 3.0f;         // s the wreck is pulled toward the player
  static constexpr float kHookDelay = 1.25f;          // s before a hooked car is pulled
  static constexpr float kHookWreckWait = 2.0f;       // s from the pull to the blow-up of a hooked car

  // Prepares a car model: wheels, physics wheels, ray origin, steer limit, centre of mass.
  void Configure();
  // Starts driving from the waypoint container on `pth`; the traffic spawner sends it as "Init".
  void Init(platform::Ref<platform::GameObject> pth);
  // One driving step: steer, watch the waypoints and the road ahead, drive and brake the wheels.
  void DrivingStep();
  // Wrecks the car; it blows apart waitSeconds later. Only the first request acts.
  void DestroyCar(float waitSeconds);
  // Wrecks the car grabbed by the hero's laser hook. Only the first request acts.
  void DestroyByHookHandler();

 protected:
  void Start() override;

 private:
  void LoadWaypoints(platform::GameObject& containerObject);
  [[nodiscard]] platform::Transform* CurrentNode() const;
  void Steer();
  void CheckWaypoint();
  void EnterNextContainer();
  [[nodiscard]] float ObstacleBrake() const;
  void TurnRayOrigin();
  void DriveWheel(std::size_t index);
  void TurnSteeringWheel();
  void PullTowardPlayer();
  platform::Routine HookRoutine();
  platform::Routine WreckRoutine(float wait);
  void ThrowPartsApart();
  void FindWheelMeshes();
  void ConfigureRayOrigin();
  platform::WheelCollider& CreatePhysicsWheel(platform::GameObject& mesh);

  float timeStoped = 0.0f;  // s spent below kStoppedSpeed
  bool Cardestroyed = false;
  int countWays = 0;
  std::vector<platform::Ref<platform::GameObject>> nodes;  // waypoints of the current container
  int currentNode = 0;
  float distance = 0.0f;  // m to the current waypoint
  float steer = 0.0f;     // degrees
  float speed = 0.0f;     // km/h
  glm::vec3 steerCurAngle{0.0f};  // base local Euler angles of the steering-wheel mesh
  platform::Ref<platform::RigidBody> body;
  platform::Ref<platform::WaypointContainer> container;
  glm::vec3 relativeVector{0.0f};
  glm::vec3 shiftCentre{0.0f, -0.05f, 0.0f};  // centre of mass, local
  int iRC = 0;                                // driving steps since the last obstacle ray
};

}  // namespace Prowler
