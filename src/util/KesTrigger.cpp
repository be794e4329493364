/*
 * Routes a collider's trigger notices to caller-supplied actions, held in a relay on the
 * collider's object.
 */
#include "util/KesTrigger.h"

#include "platform/physics/Collider.h"

namespace Kestrel {

// Colliders on one object share the relay found here, so subscribing through a second collider
// replaces the first's action of that kind.
UJTrigger& KesTrigger::RelayOn(platform::Collider& col) {
  platform::GameObject& holder = col.gameObject();
  if (UJTrigger* relay = holder.GetComponent<UJTrigger>()) return *relay;
  return holder.AddComponent<UJTrigger>();
}

void KesTrigger::OnTriggerEnter(platform::Collider& col, UJTrigger::Action trigger) {
  RelayOn(col).enter = std::move(trigger);
}

void KesTrigger::OnTriggerStay(platform::Collider& col, UJTrigger::Action trigger) {
  RelayOn(col).stay = std::move(trigger);
}

void KesTrigger::OnTriggerExit(platform::Collider& col, UJTrigger::Action trigger) {
  RelayOn(col).exit = std::move(trigger);
}

}  // namespace Kestrel
