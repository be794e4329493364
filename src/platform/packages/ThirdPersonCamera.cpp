/*
 * Keeps a camera rig behind its target. LateUpdate turns before it follows, because Follow works
 * out the position from the forward direction that Turn has just set. With the rotation locked,
 * Follow still runs. No angle is stored in a field: Turn reads it back from the transform.
 */
#include "platform/packages/ThirdPersonCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace platform {

void ThirdPersonCamera::Register(Registry& registry) {
  registry.Component<ThirdPersonCamera>("ThirdPersonCamera")
      .Field("target", &ThirdPersonCamera::target)
      .Field("distance", &ThirdPersonCamera::distance)
      .Field("height", &ThirdPersonCamera::height)
      .Field("sensitivityX", &ThirdPersonCamera::sensitivityX)
      .Field("sensitivityY", &ThirdPersonCamera::sensitivityY)
      .Field("minPitch", &ThirdPersonCamera::minPitch)
      .Field("maxPitch", &ThirdPersonCamera::maxPitch)
      .Field("lockRotation", &ThirdPersonCamera::lockRotation)
      .Method("LockRotation", &ThirdPersonCamera::LockRotation);
}

void ThirdPersonCamera::LateUpdate() {
  if (!lockRotation) Turn();
  if (const GameObject* followed = target.Get()) Follow(*followed);
}

void ThirdPersonCamera::Turn() {
  const Input& input = Engine::Instance().input();
  const glm::vec3 euler = transform().eulerAngles();
  const float yaw = euler.y + input.GetAxis(Input::kMouseXAxis) * sensitivityX;
  // DeltaAngle makes the angle signed, so that 350 counts as -10 and the clamp does not take a
  // slight upward look for a steep downward one. "Mouse Y" is subtracted because negative pitch
  // looks up.
  const float pitch = mathf::Clamp(mathf::DeltaAngle(0.0f, euler.x) -
                                       input.GetAxis(Input::kMouseYAxis) * sensitivityY,
                                   minPitch, maxPitch);
  transform().SetEulerAngles({pitch, yaw, 0.0f});
}

void ThirdPersonCamera::Follow(const GameObject& followed) {
  const glm::vec3 pivot = followed.transform().position() + glm::vec3(0.0f, height, 0.0f);
  transform().SetPosition(pivot - transform().forward() * distance);
}

}  // namespace platform
