#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Registry;
}  // namespace platform

namespace Prowler {

// A security camera of a stealth mission. Its head (the first child) sweeps from side to side
// about its local z axis, `_Angle` degrees each way, a full sweep every 2π × `_Period` seconds;
// the head's first child is the detection cone. Destroying the camera hides the cone and lets
// the head fall off, and the camera stops for good.
class SecurityCamera : public platform::Component {
 public:
  static constexpr float kFallDrag = 2.5f;
  static constexpr float kFallTorque = 0.5f;  // about the world right axis
  static constexpr float kFallLift = 0.5f;    // upward force as it breaks off

  float _Angle = 45.0f;   // degrees each way
  float _Period = 1.0f;   // s; a period of 0 or less holds the head still
  platform::Ref<platform::GameObject> Cam;  // the head; the first child unless the scene names one
  bool NoRotation = false;
  bool isDestroyed = false;
  float _Time = 0.0f;     // sweep clock, s

  // The hero wrecked the camera.
  void DestroyCamera();

  static void Register(platform::Registry& registry);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Prowler
