/*
 * Watches the carrying character's state each frame and turns the carried object into a free
 * physics body once that character is arrested or dead.
 */
#include "ai/AIAttachment.h"

#include "ai/HumanAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace AIPackage {

namespace {

template <class T>
T& EnsureComponent(platform::GameObject& object) {
  // An existing component is reused, so a collider or body set up in the scene keeps its own
  // settings.
  if (T* existing = object.GetComponent<T>()) return *existing;
  return object.AddComponent<T>();
}

}  // namespace

void AIAttachment::Register(platform::Registry& r) {
  r.Component<AIAttachment>("AIPackage::AIAttachment")
      .Field("AI", &AIAttachment::AI)
      .Field("Attached", &AIAttachment::Attached)
      .Method("DeAttach", &AIAttachment::DeAttach);
}

void AIAttachment::Start() { AI = gameObject().GetComponentInParent<HumanAI>(); }

void AIAttachment::Update() {
  if (!Attached) return;
  if (AI && (AI->AI_State == State::Arrest || AI->AI_State == State::Dead)) DeAttach();
}

void AIAttachment::DeAttach() {
  // Clearing the flag stops Update from dropping the object again and adding torque every frame.
  Attached = false;
  EnsureComponent<platform::BoxCollider>(gameObject());
  auto& body = EnsureComponent<platform::RigidBody>(gameObject());
  transform().SetParent(nullptr, true);
  // Set explicitly because a body that was already on the object may have been kinematic while
  // carried.
  body.isKinematic = false;
  body.useGravity = true;
  body.AddTorque({0.0f, 0.0f, kTipTorque});
}

}  // namespace AIPackage
