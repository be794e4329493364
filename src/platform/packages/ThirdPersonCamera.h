#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class Registry;

// The hero's camera rig. After everything has moved (LateUpdate) it turns with the virtual axes
// "Mouse X" (yaw) and "Mouse Y" (pitch) unless its rotation is locked, then places itself
// `distance` metres behind a pivot `height` metres above its target, looking at it. The turn
// starts from the rig's present rotation, so a rotation set from outside stands.
class ThirdPersonCamera final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<GameObject> target;      // the object followed; without one the rig only turns
  float distance = 4.0f;       // m from the pivot
  float height = 1.6f;         // m from the target's origin up to the pivot
  float sensitivityX = 3.0f;   // degrees of yaw per unit of "Mouse X"
  float sensitivityY = 3.0f;   // degrees of pitch per unit of "Mouse Y" (up looks up)
  float minPitch = -40.0f;     // degrees; negative looks up
  float maxPitch = 70.0f;      // degrees; positive looks down
  bool lockRotation = false;   // true: look input is ignored

  void LockRotation(bool locked) noexcept { lockRotation = locked; }

  void LateUpdate() override;

 private:
  void Turn();
  void Follow(const GameObject& followed);
};

}  // namespace platform
