/*
 * Stores a caller's action in the relay on a collider's object, in the slot for that notice kind.
 */
#include "util/KesCollision.h"

#include "platform/physics/Collider.h"

namespace Kestrel {

// Looks before adding, so that enter, stay and exit actions set in separate calls end up on the
// same relay.
UJCollision& KesCollision::RelayOn(platform::Collider& col) {
  platform::GameObject& holder = col.gameObject();
  if (UJCollision* relay = holder.GetComponent<UJCollision>()) return *relay;
  return holder.AddComponent<UJCollision>();
}

void KesCollision::OnCollisionEnter(platform::Collider& col, UJCollision::Action trigger) {
  RelayOn(col).enter = std::move(trigger);
}

void KesCollision::OnCollisionStay(platform::Collider& col, UJCollision::Action trigger) {
  RelayOn(col).stay = std::move(trigger);
}

void KesCollision::OnCollisionExit(platform::Collider& col, UJCollision::Action trigger) {
  RelayOn(col).exit = std::move(trigger);
}

}  // namespace Kestrel
