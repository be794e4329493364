#include "platform/physics/ContactDelivery.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// The components a volume's notices go to: its object's, then its body's object's when the body
// sits elsewhere. Refs, because receivers may destroy components and objects.
std::vector<Ref<Component>> ReceiversOf(const Collider& volume) {
  std::vector<Ref<Component>> receivers;
  auto collect = [&](const GameObject& object) {
    for (const auto& component : object.components()) receivers.emplace_back(component.get());
  };
  const GameObject& own = volume.gameObject();
  collect(own);
  if (const RigidBody* body = volume.attachedRigidbody(); body && &body->gameObject() != &own)
    collect(body->gameObject());
  return receivers;
}

// A volume being destroyed still has its exits told; nothing else.
[[nodiscard]] bool Exists(const Ref<Collider>& volume, bool ending) {
  return volume && (ending || !volume->IsGone());
}

// The receiver, when it should be called now: the pair still exists and the receiver is live on
// a shown object (its enabled flag does not matter).
[[nodiscard]] Component* Receiving(const Ref<Component>& receiver, const Ref<Collider>& a,
                                   const Ref<Collider>& b, bool ending) {
  Component* component = receiver.Get();
  if (!Exists(a, ending) || !Exists(b, ending) || !component || component->IsGone()) return nullptr;
  return component->gameObject().activeInHierarchy() ? component : nullptr;
}

using TriggerNotice = void (Component::*)(Collider&);
using CollisionNotice = void (Component::*)(const Collision&);

[[nodiscard]] TriggerNotice NoticeFor(TriggerPhase phase) noexcept {
  switch (phase) {
    case TriggerPhase::Enter: return &Component::OnTriggerEnter;
    case TriggerPhase::Stay: return &Component::OnTriggerStay;
    case TriggerPhase::Exit: return &Component::OnTriggerExit;
  }
  return &Component::OnTriggerStay;
}

[[nodiscard]] CollisionNotice NoticeFor(CollisionPhase phase) noexcept {
  switch (phase) {
    case CollisionPhase::Enter: return &Component::OnCollisionEnter;
    case CollisionPhase::Stay: return &Component::OnCollisionStay;
    case CollisionPhase::Exit: return &Component::OnCollisionExit;
  }
  return &Component::OnCollisionStay;
}

// The collision as `self` sees it; `sign` is +1 for the side the report describes, -1 for the other.
Collision SeenFrom(Collider& self, Collider& other, const CollisionReport& report, float sign) {
  Collision collision;
  collision.collider = other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
  collision.relativeVelocity = report.relativeVelocity * sign;
  collision.impulse = report.impulse * sign;
  collision.contacts.reserve(report.contacts.size());
  for (const ContactSample& sample : report.contacts)
    collision.contacts.push_back({sample.point, sample.normal * sign, self, other, sample.separation});
  return collision;
}

}  // namespace

void DeliverTrigger(TriggerPhase phase, Collider& other, Collider& zone) {
  const Ref<Collider> otherRef(other);
  const Ref<Collider> zoneRef(zone);
  const std::vector<Ref<Component>> zoneSide = ReceiversOf(zone);
  const std::vector<Ref<Component>> otherSide = ReceiversOf(other);
  const TriggerNotice notice = NoticeFor(phase);
  const bool ending = phase == TriggerPhase::Exit;
  for (const Ref<Component>& receiver : zoneSide)
    if (Component* c = Receiving(receiver, otherRef, zoneRef, ending)) (c->*notice)(other);
  for (const Ref<Component>& receiver : otherSide)
    if (Component* c = Receiving(receiver, otherRef, zoneRef, ending)) (c->*notice)(zone);
}

void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, const CollisionReport& report) {
  const Ref<Collider> aRef(a);
  const Ref<Collider> bRef(b);
  const Collision seenByA = SeenFrom(a, b, report, 1.0f);
  const Collision seenByB = SeenFrom(b, a, report, -1.0f);
  const std::vector<Ref<Component>> aSide = ReceiversOf(a);
  const std::vector<Ref<Component>> bSide = ReceiversOf(b);
  const CollisionNotice notice = NoticeFor(phase);
  const bool ending = phase == CollisionPhase::Exit;
  for (const Ref<Component>& receiver : aSide)
    if (Component* c = Receiving(receiver, aRef, bRef, ending)) (c->*notice)(seenByA);
  for (const Ref<Component>& receiver : bSide)
    if (Component* c = Receiving(receiver, aRef, bRef, ending)) (c->*notice)(seenByB);
}

void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, glm::vec3 relativeVelocity,
                      glm::vec3 point, glm::vec3 normal) {
  CollisionReport report;
  report.relativeVelocity = relativeVelocity;
  if (phase != CollisionPhase::Exit) report.contacts.push_back({point, normal, 0.0f});
  DeliverCollision(phase, a, b, report);
}

}  // namespace platform
