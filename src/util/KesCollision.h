#pragma once

#include "util/UJCollision.h"

namespace Kestrel {

// Subscribes an action to a volume's collision notices through the UJCollision relay on its
// object (added on first use). Each object holds one action per notice kind: a later
// subscription replaces the earlier one.
class KesCollision {
 public:
  static void OnCollisionEnter(platform::Collider& col, UJCollision::Action trigger);
  static void OnCollisionStay(platform::Collider& col, UJCollision::Action trigger);
  static void OnCollisionExit(platform::Collider& col, UJCollision::Action trigger);

 private:
  [[nodiscard]] static UJCollision& RelayOn(platform::Collider& col);
};

}  // namespace Kestrel
