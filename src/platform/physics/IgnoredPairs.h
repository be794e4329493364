#pragma once

#include <set>
#include <utility>

namespace platform {

class Collider;

// The pairs of volumes told never to collide with each other.
class IgnoredPairs {
 public:
  void Set(const Collider& a, const Collider& b, bool ignore);
  [[nodiscard]] bool Contains(const Collider& a, const Collider& b) const;
  // Drops every pair the volume is part of (it is going away).
  void Forget(const Collider& volume);
  [[nodiscard]] bool empty() const noexcept { return pairs_.empty(); }

 private:
  using Key = std::pair<const Collider*, const Collider*>;
  [[nodiscard]] static Key KeyOf(const Collider& a, const Collider& b) noexcept;

  std::set<Key> pairs_;
};

}  // namespace platform
