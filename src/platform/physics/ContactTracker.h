#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/ContactDelivery.h"

class btDispatcher;
class btPersistentManifold;

namespace platform {

class Collider;
class Component;
class GameObject;
struct VolumeEntry;

// Which volumes touch, step by step, and the notices that follow from it. A pair of volumes
// touches while Bullet keeps contact points between them; a pair that touches after a step and
// did not before has entered, one that did and does not has exited. Pairs are kept in the order of
// their volumes' joining, so notices go out in the same order on every run.
class ContactTracker {
 public:
  // After a physics step: reads the touching pairs from Bullet's contact manifolds, updates every
  // volume's touching list and prepares the notices of what started, went on and ended.
  void Collect(btDispatcher& dispatcher);
  // Delivers the exits of volumes that left since the last step, then the notices of Collect.
  void Deliver();
  // The volume leaves the world and its pairs end: their exits go out at once when `now`, else
  // with the next delivery.
  void Part(VolumeEntry& volume, bool now);
  // Delivers at once the exits still waiting that involve the volume (it is being destroyed).
  void DeliverPartingOf(const Collider& volume);
  // The volume is gone: its pairs end without notices.
  void Forget(const VolumeEntry& volume);

  [[nodiscard]] std::size_t pairCount() const noexcept { return pairs_.size(); }

 private:
  enum class Phase { Enter, Stay, Exit };

  // A pair of volumes, the one that joined first as `a`.
  struct Pair {
    VolumeEntry* a = nullptr;
    VolumeEntry* b = nullptr;
    std::size_t firstTouch = 0;  // its run in touches_ (current pairs only)
    std::size_t touchCount = 0;
  };
  // Contact points of one manifold between a pair's volumes: all of them, or one.
  struct Touch {
    VolumeEntry* a = nullptr;
    VolumeEntry* b = nullptr;
    const btPersistentManifold* manifold = nullptr;
    int point = -1;        // -1: every point of the manifold
    bool flipped = false;  // a is the manifold's second body
  };
  struct Notice {
    Phase phase = Phase::Enter;
    bool trigger = false;
    bool zoneIsA = false;  // for a trigger pair: a is the zone
    Ref<Collider> a;
    Ref<Collider> b;
    CollisionReport report;  // as a sees it
  };

  [[nodiscard]] bool HasReceivers(VolumeEntry& volume) const;
  [[nodiscard]] bool HasListeners(const GameObject& object) const;
  [[nodiscard]] bool IsPhysicsType(const Component& component) const;
  [[nodiscard]] static bool Before(const VolumeEntry* a1, const VolumeEntry* b1, const VolumeEntry* a2,
                                   const VolumeEntry* b2) noexcept;
  void AddTouch(VolumeEntry* first, VolumeEntry* second, const btPersistentManifold& manifold, int point);
  void GroupTouches();
  void Compare();
  void Begin(const Pair& pair);
  void End(const Pair& pair, std::vector<Notice>& out);
  [[nodiscard]] Notice NoticeFor(Phase phase, const Pair& pair) const;
  void AddContacts(const Pair& pair, CollisionReport& report) const;
  static void Send(const Notice& notice);

  std::vector<Pair> pairs_;  // touching after the last step, in order
  std::vector<Pair> next_;
  std::vector<Touch> touches_;
  std::vector<Notice> notices_;
  std::vector<Notice> delivering_;  // the notices being sent
  std::vector<Notice> parting_;
  std::uint64_t round_ = 0;  // counts Collect calls, so receivers are looked up once per volume and step
  // Whether each component type met so far is one of the engine's physics components.
  mutable std::vector<std::pair<const std::type_info*, bool>> physicsTypes_;
};

}  // namespace platform
