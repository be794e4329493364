/*
 * Keeps a set of unordered volume pairs, each stored under one normalised key, so (a, b) and (b,
 * a) name the same entry.
 */
#include "platform/physics/IgnoredPairs.h"

#include <functional>

namespace platform {

IgnoredPairs::Key IgnoredPairs::KeyOf(const Collider& a, const Collider& b) noexcept {
  // std::less orders pointers to unrelated objects consistently, which the built-in < does not
  // promise.
  return std::less<const Collider*>()(&a, &b) ? Key{&a, &b} : Key{&b, &a};
}

void IgnoredPairs::Set(const Collider& a, const Collider& b, bool ignore) {
  if (ignore) pairs_.insert(KeyOf(a, b));
  else pairs_.erase(KeyOf(a, b));
}

bool IgnoredPairs::Contains(const Collider& a, const Collider& b) const { return pairs_.contains(KeyOf(a, b)); }

void IgnoredPairs::Forget(const Collider& volume) {
  std::erase_if(pairs_, [&](const Key& key) { return key.first == &volume || key.second == &volume; });
}

}  // namespace platform
