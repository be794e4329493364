#include "platform/physics/ContactDelivery.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

// The objects a volume's notices go to: its own, then its body's when the body sits elsewhere,
// each with the number of components it had when the notice began. A component leaves its
// object's list only when it is destroyed at the end of a frame (a receiver that destroys at once
// takes whole objects), and components added meanwhile sit after the counted ones, so the counts
// name exactly the receivers of the notice without copying them.
struct Receivers {
  Ref<GameObject> own;
  Ref<GameObject> body;
  std::size_t ownCount = 0;
  std::size_t bodyCount = 0;
};

Receivers ReceiversOf(Collider& volume) {
  Receivers receivers;
  GameObject& own = volume.gameObject();
  receivers.own = own;
  receivers.ownCount = own.components().size();
  if (RigidBody* body = volume.attachedRigidbody(); body && &body->gameObject() != &own) {
    receivers.body = body->gameObject();
    receivers.bodyCount = body->gameObject().components().size();
  }
  return receivers;
}

// A volume being destroyed still has its exits told; nothing else.
[[nodiscard]] bool Exists(const Ref<Collider>& volume, bool ending) {
  return volume && (ending || !volume->IsGone());
}

// Whether any counted component of the receivers handles the notice.
[[nodiscard]] bool AnyHears(const Receivers& receivers, std::uint8_t notice) {
  auto hears = [&](const Ref<GameObject>& object, std::size_t count) {
    for (std::size_t i = 0; i < count && object; ++i)
      if (object->components()[i]->Hears(notice)) return true;
    return false;
  };
  return hears(receivers.own, receivers.ownCount) || hears(receivers.body, receivers.bodyCount);
}

// Calls `call` on each receiver that should hear the notice now: the pair still exists, the
// component handles the notice and is live on a shown object (its enabled flag does not matter).
template <class Call>
void Notify(const Receivers& receivers, const Ref<Collider>& a, const Ref<Collider>& b, bool ending,
            std::uint8_t notice, Call&& call) {
  auto visit = [&](const Ref<GameObject>& object, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!object || !Exists(a, ending) || !Exists(b, ending) || i >= object->components().size()) return;
      Component* component = object->components()[i].get();
      if (component->IsGone() || !component->Hears(notice) || !component->gameObject().activeInHierarchy()) continue;
      call(*component);
    }
  };
  visit(receivers.own, receivers.ownCount);
  visit(receivers.body, receivers.bodyCount);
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

[[nodiscard]] std::uint8_t BitFor(TriggerPhase phase) noexcept {
  switch (phase) {
    case TriggerPhase::Enter: return Component::kUnheardTriggerEnter;
    case TriggerPhase::Stay: return Component::kUnheardTriggerStay;
    case TriggerPhase::Exit: return Component::kUnheardTriggerExit;
  }
  return Component::kUnheardTriggerStay;
}

[[nodiscard]] CollisionNotice NoticeFor(CollisionPhase phase) noexcept {
  switch (phase) {
    case CollisionPhase::Enter: return &Component::OnCollisionEnter;
    case CollisionPhase::Stay: return &Component::OnCollisionStay;
    case CollisionPhase::Exit: return &Component::OnCollisionExit;
  }
  return &Component::OnCollisionStay;
}

[[nodiscard]] std::uint8_t BitFor(CollisionPhase phase) noexcept {
  switch (phase) {
    case CollisionPhase::Enter: return Component::kUnheardCollisionEnter;
    case CollisionPhase::Stay: return Component::kUnheardCollisionStay;
    case CollisionPhase::Exit: return Component::kUnheardCollisionExit;
  }
  return Component::kUnheardCollisionStay;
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
  const Receivers zoneSide = ReceiversOf(zone);
  const Receivers otherSide = ReceiversOf(other);
  const TriggerNotice notice = NoticeFor(phase);
  const std::uint8_t bit = BitFor(phase);
  const bool ending = phase == TriggerPhase::Exit;
  Notify(zoneSide, otherRef, zoneRef, ending, bit, [&](Component& c) { (c.*notice)(other); });
  Notify(otherSide, otherRef, zoneRef, ending, bit, [&](Component& c) { (c.*notice)(zone); });
}

void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, const CollisionReport& report) {
  const Ref<Collider> aRef(a);
  const Ref<Collider> bRef(b);
  const Receivers aSide = ReceiversOf(a);
  const Receivers bSide = ReceiversOf(b);
  const CollisionNotice notice = NoticeFor(phase);
  const std::uint8_t bit = BitFor(phase);
  const bool ending = phase == CollisionPhase::Exit;
  // Each side's view is made only when one of its receivers handles the notice.
  const bool aHears = AnyHears(aSide, bit);
  const bool bHears = AnyHears(bSide, bit);
  if (!aHears && !bHears) return;
  Collision seenByA, seenByB;
  if (aHears) seenByA = SeenFrom(a, b, report, 1.0f);
  if (bHears) seenByB = SeenFrom(b, a, report, -1.0f);
  Notify(aSide, aRef, bRef, ending, bit, [&](Component& c) { (c.*notice)(seenByA); });
  Notify(bSide, aRef, bRef, ending, bit, [&](Component& c) { (c.*notice)(seenByB); });
}

void DeliverCollision(CollisionPhase phase, Collider& a, Collider& b, glm::vec3 relativeVelocity,
                      glm::vec3 point, glm::vec3 normal) {
  CollisionReport report;
  report.relativeVelocity = relativeVelocity;
  if (phase != CollisionPhase::Exit) report.contacts.push_back({point, normal, 0.0f});
  DeliverCollision(phase, a, b, report);
}

}  // namespace platform
