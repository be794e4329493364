/*
 * Swings the camera's head along a sine of accumulated time and, once wrecked, hands the head over
 * to physics. Awake settles which object is the head, Update turns it each frame, and isDestroyed
 * blocks both further sweeping and a second DestroyCamera.
 */
#include "ai/SecurityCamera.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace Prowler {

void SecurityCamera::Register(platform::Registry& r) {
  r.Component<SecurityCamera>("Prowler::SecurityCamera")
      .Field("_Angle", &SecurityCamera::_Angle)
      .Field("_Period", &SecurityCamera::_Period)
      .Field("Cam", &SecurityCamera::Cam)
      .Field("NoRotation", &SecurityCamera::NoRotation)
      .Field("isDestroyed", &SecurityCamera::isDestroyed)
      .Field("_Time", &SecurityCamera::_Time)
      .Method("DestroyCamera", &SecurityCamera::DestroyCamera);
}

void SecurityCamera::Awake() {
  if (!Cam && transform().childCount() > 0) Cam = &transform().GetChild(0)->gameObject();
}

void SecurityCamera::Update() {
  if (isDestroyed || NoRotation || !Cam) return;
  _Time += platform::Time::deltaTime();
  if (_Period <= 0.0f) return;  // the sweep would divide by zero
  platform::Transform& head = Cam->transform();
  const glm::vec3 angles = head.localEulerAngles();
  // With the defaults, a clock of 1.57 s gives a sine of 1 and a roll of 45 degrees; x and y are
  // written back as read.
  head.SetLocalEulerAngles({angles.x, angles.y, std::sin(_Time / _Period) * _Angle});
}

void SecurityCamera::DestroyCamera() {
  // A repeated call would push the falling head again and replay the sound.
  if (isDestroyed) return;
  gameObject().SetLayer(0);
  isDestroyed = true;
  if (Cam) {
    platform::Transform& head = Cam->transform();
    if (head.childCount() > 0) head.GetChild(0)->gameObject().SetActive(false);
    Cam->SetLayer(platform::Physics::kIgnoreRaycastLayer);
    if (auto* mesh = Cam->GetComponent<platform::MeshCollider>()) mesh->convex = true;
    auto* body = Cam->GetComponent<platform::RigidBody>();
    // A body already on the head is reused, so it never gets a second one here.
    if (!body) body = &Cam->AddComponent<platform::RigidBody>();
    body->useGravity = true;
    body->drag = kFallDrag;
    body->AddTorque(glm::vec3{1.0f, 0.0f, 0.0f} * kFallTorque);
    body->AddForce(glm::vec3{0.0f, 1.0f, 0.0f} * kFallLift);
  }
  if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
  // Passes this component, not its game object, so the fallen head is left in the scene.
  platform::Engine::Instance().Destroy(*this);
}

}  // namespace Prowler
