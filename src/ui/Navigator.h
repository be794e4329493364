#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "ui/KestrelNavigator.h"

namespace platform {
class Camera;
class Label;
class Registry;
class Transform;
}  // namespace platform

namespace Prowler {

class VehicleManager;

// The HUD's target navigator. Every frame it turns its arrow toward the scene's current target as
// seen from the third-person camera, shows the distance in whole metres beside it (hidden, with
// its background, while the target is nearer than MinDistance) and draws the path line along the
// navigation surface to it. The target is class-wide: every navigator of the scene shares it.
class Navigator : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr float kDefaultHideDistance = 12.0f;  // m

  // The current target; empty (or destroyed) means none.
  static platform::Ref<platform::GameObject> playerTargetDestination;
  // Hide distance (m) of the readout, shared by every navigator.
  static float MinDistance;

  Kestrel::Navigator navigator;                                 // the path line
  std::vector<platform::Ref<platform::GameObject>> Level_Targets;  // per level number: the path's target
  platform::Ref<platform::GameObject> target;                   // written into Level_Targets at start
  platform::Ref<platform::GameObject> tpsCamera;                // origin and facing of the arrow and distance
  platform::Ref<platform::GameObject> targetPointing_Arrow;     // turned in the screen plane
  platform::Ref<platform::Label> distance_Text;                 // its parent carries the background image
  platform::Ref<VehicleManager> vm;                             // owner of the player's cars
  platform::Ref<platform::GameObject> Target_T;                 // the last target given to SetTarget
  platform::Ref<platform::GameObject> pathFrom;                 // where the path line starts (else here)

  void SetTarget(platform::Ref<platform::GameObject> newTarget);
  static void SetTargetDistance(float dis);
  void ResetTarget();
  // Makes the car of this mission (the one the player drives) the target.
  void SetCarAsTarget();

  // The arrow's turn about the screen's normal, degrees, for a target at `offset` from a camera
  // facing `forward` with `up` as its up: the unsigned angle to forward, negative when the target
  // lies to the right (the sign of (offset × forward) · up, zero counting as positive).
  [[nodiscard]] static float ArrowAngle(glm::vec3 offset, glm::vec3 forward, glm::vec3 up);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ArrowRotation_To_TargetDirection();
  void UpdatePath();
  void ShowReadout(bool shown);
  // The third-person camera while it is shown; otherwise the camera the player is looking through.
  [[nodiscard]] const platform::Transform* ViewPoint();
  [[nodiscard]] platform::GameObject* PathTarget() const;

  platform::Ref<platform::Camera> cameraInUse_;  // stands in for the hidden third-person camera
};

}  // namespace Prowler
