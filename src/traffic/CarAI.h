#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class AudioClip;
class Material;
class Registry;
class Renderer;
class WheelCollider;
}  // namespace platform

namespace Prowler {

// Wheel and steering animation of a car moved by a navigation agent along a waypoint path of the
// path follower (the vehicles of the traffic vehicle controller), and the wreck of such a car.
// Every physics step while it has a path and is not destroyed, the front wheels steer toward the
// path's second waypoint and every wheel gets drive torque from the agent's speed, its mesh put
// where the physics wheel is.
class CarAI : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> path;  // root of the waypoint path; its descendants are the waypoints
  float maxSteerAngle = 45.0f;  // degrees, for a waypoint straight to the side
  std::vector<platform::Ref<platform::WheelCollider>> wheels;  // four; elements 0 and 1 steer
  std::vector<platform::Ref<platform::GameObject>> Tyres;      // wheel meshes, same order; may be unset
  platform::TemplateRef PrefabExplosion;                       // spawned on destruction
  std::shared_ptr<platform::AudioClip> ExplosionSound;         // configuration only
  std::shared_ptr<platform::Material> DestroyedMaterial;       // wreck material
  platform::Ref<platform::GameObject> CarBody;  // body mesh that takes the wreck material; optional
  float carDestroyWaitTime = 3.0f;              // s from destruction to removal
  std::vector<platform::Ref<platform::Renderer>> Meshes;  // parts thrown apart

  // (Re)loads the waypoints, taking the follower's path when this has none or another one.
  void LoadPath();
  // One animation step: steer the front wheels, drive every wheel, place the wheel meshes.
  void ApplySteer();
  // Destroys the car: the explosion, the wreck material, its pieces thrown loose 0.1 s later and the
  // car removed carDestroyWaitTime seconds later. A car already destroyed ignores it.
  void ApplyBulletDamage();

  static constexpr float kTorquePerSpeed = 50.0f;  // N·m of drive per m/s of the agent's speed
  static constexpr float kBlowUpDelay = 0.1f;      // s

 protected:
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void Steer();
  void DriveWheels();
  void BlowUp();

  bool IsforecAdded = false;  // the parts have been blown apart
  std::vector<platform::Ref<platform::GameObject>> nodes;  // waypoints of path, in hierarchy order
  int currectNode = 0;        // the waypoint behind the one steered at
  bool Cardestroyed = false;
};

}  // namespace Prowler
