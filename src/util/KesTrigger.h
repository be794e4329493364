#pragma once

#include "util/UJTrigger.h"

namespace Kestrel {

// Subscribes an action to a volume's trigger notices through the UJTrigger relay on its object
// (added on first use). Each object holds one action per notice kind: a later subscription
// replaces the earlier one.
class KesTrigger {
 public:
  static void OnTriggerEnter(platform::Collider& col, UJTrigger::Action trigger);
  static void OnTriggerStay(platform::Collider& col, UJTrigger::Action trigger);
  static void OnTriggerExit(platform::Collider& col, UJTrigger::Action trigger);

 private:
  [[nodiscard]] static UJTrigger& RelayOn(platform::Collider& col);
};

}  // namespace Kestrel
