/*
 * Turns Bullet's contact manifolds into enter, stay and exit notices between pairs of volumes.
 * Collect gathers the touches, GroupTouches merges them into pairs sorted by volume id, and
 * Compare walks that list against the previous one, updating the touching lists and queuing
 * notices. Deliver sends the queue afterwards; Part, DeliverPartingOf and Forget deal with single
 * volumes outside that cycle. Pairs hold plain pointers to volume entries, so an entry must be
 * taken out of them before it is freed, while notices hold Refs because receivers may destroy
 * volumes before their turn comes.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

namespace {

// A motor reports its own step velocity, any other volume that of its body, and one without a body
// zero.
[[nodiscard]] glm::vec3 VelocityOf(const VolumeEntry& volume) {
  if (volume.role == VolumeRole::Motor) return volume.stepVelocity;
  return volume.body ? volume.body->stepVelocity : glm::vec3(0.0f);
}

// The volume a contact point of an object belongs to: the object's only volume, or the part of a
// compound body that the point's child index names.
[[nodiscard]] VolumeEntry* VolumeAt(const ObjectTag& tag, int childIndex) {
  if (tag.volume) return tag.volume;
  if (!tag.body || childIndex < 0 || childIndex >= static_cast<int>(tag.body->parts.size())) return nullptr;
  return tag.body->parts[static_cast<std::size_t>(childIndex)];
}

[[nodiscard]] bool Involves(const Ref<Collider>& a, const Ref<Collider>& b, const Collider& volume) {
  return a.Get() == &volume || b.Get() == &volume;
}

// Also sweeps out Refs whose target is already destroyed.
void RemoveFrom(std::vector<Ref<Collider>>& list, const Collider& volume) {
  std::erase_if(list, [&](const Ref<Collider>& ref) { return ref.Get() == &volume || !ref; });
}

}  // namespace

// The answer is remembered per type, so the chain of comparisons runs once for each type met and
// later calls only search a short list.
bool ContactTracker::IsPhysicsType(const Component& component) const {
  const std::type_info* type = &typeid(component);
  for (const auto& [known, physics] : physicsTypes_)
    if (known == type) return physics;
  // Exactly the engine's own types: a type derived from one of them may listen.
  const bool physics = *type == typeid(BoxCollider) || *type == typeid(SphereCollider) ||
                       *type == typeid(CapsuleCollider) || *type == typeid(MeshCollider) ||
                       *type == typeid(CharacterMotor) || *type == typeid(RigidBody) || *type == typeid(WheelCollider);
  physicsTypes_.emplace_back(type, physics);
  return physics;
}

bool ContactTracker::HasListeners(const GameObject& object) const {
  return std::any_of(object.components().begin(), object.components().end(),
                     [&](const auto& component) { return !IsPhysicsType(*component); });
}

// Whether any component would hear of the volume's contacts: the engine's own physics components
// never do, so pairs between plain bodies cost no notices.
bool ContactTracker::HasReceivers(VolumeEntry& volume) const {
  // The answer holds for one round. Collect and Part start a new round, so a change of components
  // is noticed there.
  if (volume.receiversRound == round_) return volume.receivers;
  volume.receiversRound = round_;
  const GameObject& own = volume.volume->gameObject();
  if (HasListeners(own)) return volume.receivers = true;
  // A volume moving with a body on its own object hears through that object alone.
  if (volume.body && &volume.body->component->gameObject() == &own) return volume.receivers = false;
  const RigidBody* body = volume.volume->attachedRigidbody();
  return volume.receivers = body && &body->gameObject() != &own && HasListeners(body->gameObject());
}

// Orders by a's id, then b's: (2, 7) comes before (2, 9), which comes before (3, 4). The merge in
// Compare works only while both of its lists keep this order.
bool ContactTracker::Before(const VolumeEntry* a1, const VolumeEntry* b1, const VolumeEntry* a2,
                            const VolumeEntry* b2) noexcept {
  return a1->id != a2->id ? a1->id < a2->id : b1->id < b2->id;
}

// Puts the lower id first, so a pair has the same key whichever way round Bullet lists it. Bodies
// with ids 9 and 4 are stored as a = 4, b = 9 with flipped set, which later turns the normal
// round.
void ContactTracker::AddTouch(VolumeEntry* first, VolumeEntry* second, const btPersistentManifold& manifold,
                              int point) {
  if (!first || !second || first == second) return;
  const bool flipped = second->id < first->id;
  touches_.push_back({flipped ? second : first, flipped ? first : second, &manifold, point, flipped});
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
  ++round_;
  touches_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold.getNumContacts();
    // Bullet can keep a manifold for objects that are merely close, so one without points is no
    // touch.
    if (points == 0) continue;
    const ObjectTag& tag0 = TagOf(*manifold.getBody0());
    const ObjectTag& tag1 = TagOf(*manifold.getBody1());
    if (tag0.volume && tag1.volume) {
      // Point -1 stands for the whole manifold, as all its points belong to this one pair.
      AddTouch(tag0.volume, tag1.volume, manifold, -1);
      continue;
    }
    // With a compound involved, points of one manifold may belong to different parts, so each
    // point is filed under its own pair.
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& contact = manifold.getContactPoint(p);
      AddTouch(VolumeAt(tag0, contact.m_index0), VolumeAt(tag1, contact.m_index1), manifold, p);
    }
  }
  GroupTouches();
  Compare();
}

void ContactTracker::GroupTouches() {
  // Stable, so the touches of one pair stay in the order Bullet gave them.
  std::stable_sort(touches_.begin(), touches_.end(),
                   [](const Touch& x, const Touch& y) { return Before(x.a, x.b, y.a, y.b); });
  next_.clear();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (!next_.empty() && next_.back().a == touches_[i].a && next_.back().b == touches_[i].b) {
      ++next_.back().touchCount;
      continue;
    }
    // A pair names a run in touches_ by start and length: touches (1, 2), (1, 2), (1, 5) become a
    // run at 0 of length 2 and a run at 2 of length 1.
    next_.push_back({touches_[i].a, touches_[i].b, i, 1});
  }
}

// Merges two sorted lists in one pass. With old pairs (1, 2), (1, 5) and new pairs (1, 2), (3, 4),
// the first stays, (1, 5) ends when (3, 4) is reached, and (3, 4) begins. Notices still
// undelivered from the previous Collect are dropped.
void ContactTracker::Compare() {
  notices_.clear();
  std::size_t old = 0;
  for (const Pair& pair : next_) {
    while (old < pairs_.size() && Before(pairs_[old].a, pairs_[old].b, pair.a, pair.b)) End(pairs_[old++], notices_);
    const bool continues = old < pairs_.size() && pairs_[old].a == pair.a && pairs_[old].b == pair.b;
    if (continues) ++old;
    else Begin(pair);
    // Only notices depend on receivers; the touching lists are kept up for pairs nobody listens to
    // as well.
    if (HasReceivers(*pair.a) || HasReceivers(*pair.b))
      notices_.push_back(NoticeFor(continues ? Phase::Stay : Phase::Enter, pair));
  }
  while (old < pairs_.size()) End(pairs_[old++], notices_);
  pairs_.swap(next_);
}

// Appending on both sides keeps each touching list in the order of meeting.
void ContactTracker::Begin(const Pair& pair) {
  pair.a->volume->touching_.emplace_back(pair.b->volume);
  pair.b->volume->touching_.emplace_back(pair.a->volume);
}

// The caller chooses the list for the exit: Compare queues it with the step's notices, Part keeps
// it apart.
void ContactTracker::End(const Pair& pair, std::vector<Notice>& out) {
  RemoveFrom(pair.a->volume->touching_, *pair.b->volume);
  RemoveFrom(pair.b->volume->touching_, *pair.a->volume);
  if (HasReceivers(*pair.a) || HasReceivers(*pair.b)) out.push_back(NoticeFor(Phase::Exit, pair));
}

ContactTracker::Notice ContactTracker::NoticeFor(Phase phase, const Pair& pair) const {
  Notice notice;
  notice.phase = phase;
  notice.trigger = pair.a->trigger || pair.b->trigger;
  // When both are triggers this is false and b counts as the zone; DeliverTrigger tells both sides
  // either way.
  notice.zoneIsA = pair.a->trigger && !pair.b->trigger;
  notice.a = pair.a->volume;
  notice.b = pair.b->volume;
  notice.report.relativeVelocity = VelocityOf(*pair.b) - VelocityOf(*pair.a);
  // An ended pair's run refers to touches of an earlier Collect, which may have been overwritten,
  // so an exit must not read contacts.
  if (phase != Phase::Exit && !notice.trigger) AddContacts(pair, notice.report);
  return notice;
}

void ContactTracker::AddContacts(const Pair& pair, CollisionReport& report) const {
  for (std::size_t t = pair.firstTouch; t < pair.firstTouch + pair.touchCount; ++t) {
    const Touch& touch = touches_[t];
    // A single point 3 gives the range 3 to 4, and -1 gives the manifold's whole range.
    const int first = touch.point < 0 ? 0 : touch.point;
    const int last = touch.point < 0 ? touch.manifold->getNumContacts() : touch.point + 1;
    for (int p = first; p < last; ++p) {
      const btManifoldPoint& contact = touch.manifold->getContactPoint(p);
      // Bullet's normal points from the manifold's second body to its first.
      const glm::vec3 normal = bullet::ToGlm(contact.m_normalWorldOnB) * (touch.flipped ? -1.0f : 1.0f);
      // Halfway between the two surfaces, which gives the same point from either side.
      const glm::vec3 point = bullet::ToGlm((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f);
      report.contacts.push_back({point, normal, contact.getDistance()});
      // The normal points towards a, so the sum is the push on a: 2 and 3 N·s along an upward
      // normal give (0, 5, 0). Friction is not included.
      report.impulse += normal * contact.getAppliedImpulse();
    }
  }
}

// Ends all pairs of one volume, either telling the exits at once or holding them in parting_ for
// Deliver or DeliverPartingOf.
void ContactTracker::Part(VolumeEntry& volume, bool now) {
  ++round_;  // components may have come and gone since the last step
  std::vector<Notice> exits;
  std::erase_if(pairs_, [&](const Pair& pair) {
    if (pair.a != &volume && pair.b != &volume) return false;
    End(pair, exits);
    return true;
  });
  // Sending waits until pairs_ is settled, because receivers run arbitrary component code that may
  // change what is in the world.
  if (now) {
    for (const Notice& notice : exits) Send(notice);
  } else {
    parting_.insert(parting_.end(), exits.begin(), exits.end());
  }
}

// Sends the held exits that involve this volume on either side, ahead of the next Deliver. They
// leave parting_ first, so none is told twice.
void ContactTracker::DeliverPartingOf(const Collider& volume) {
  std::vector<Notice> due;
  std::erase_if(parting_, [&](Notice& notice) {
    if (!Involves(notice.a, notice.b, volume)) return false;
    due.push_back(std::move(notice));
    return true;
  });
  for (const Notice& notice : due) Send(notice);
}

// Unlike Part, drops the volume's pairs without any exit notice, yet still cleans the touching
// lists of the volumes it met.
void ContactTracker::Forget(const VolumeEntry& volume) {
  std::erase_if(pairs_, [&](const Pair& pair) {
    if (pair.a != &volume && pair.b != &volume) return false;
    VolumeEntry* other = pair.a == &volume ? pair.b : pair.a;
    RemoveFrom(other->volume->touching_, *volume.volume);
    return true;
  });
  volume.volume->touching_.clear();
}

void ContactTracker::Deliver() {
  // Held exits go out before the step's own notices. Working from a local list means exits added
  // by receivers meanwhile wait for the next Deliver.
  std::vector<Notice> parting = std::move(parting_);
  parting_.clear();
  for (const Notice& notice : parting) Send(notice);
  // Swapped rather than moved, so both lists keep their room from step to step.
  delivering_.swap(notices_);
  notices_.clear();
  for (const Notice& notice : delivering_) Send(notice);
  delivering_.clear();
}

void ContactTracker::Send(const Notice& notice) {
  Collider* a = notice.a.Get();
  Collider* b = notice.b.Get();
  // A receiver of an earlier notice may have destroyed either volume.
  if (!a || !b) return;
  // Enter and stay notices are for pairs still in the world when their turn comes.
  if (notice.phase != Phase::Exit && (!a->physicsEntry_ || !b->physicsEntry_)) return;
  if (notice.trigger) {
    const TriggerPhase phase = notice.phase == Phase::Enter  ? TriggerPhase::Enter
                               : notice.phase == Phase::Stay ? TriggerPhase::Stay
                                                             : TriggerPhase::Exit;
    // DeliverTrigger takes the zone last.
    if (notice.zoneIsA) DeliverTrigger(phase, *b, *a);
    else DeliverTrigger(phase, *a, *b);
    return;
  }
  const CollisionPhase phase = notice.phase == Phase::Enter  ? CollisionPhase::Enter
                               : notice.phase == Phase::Stay ? CollisionPhase::Stay
                                                             : CollisionPhase::Exit;
  DeliverCollision(phase, *a, *b, notice.report);
}

}  // namespace platform
