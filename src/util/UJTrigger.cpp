/*
 * Hands the other collider to the action stored for an enter, stay or exit notice; an empty action
 * is skipped.
 */
#include "util/UJTrigger.h"

#include "platform/core/Registry.h"

namespace Kestrel {

void UJTrigger::Register(platform::Registry& r) { r.Component<UJTrigger>("Kestrel::UJTrigger"); }

void UJTrigger::OnTriggerEnter(platform::Collider& other) {
  if (enter) enter(other);
}

void UJTrigger::OnTriggerStay(platform::Collider& other) {
  if (stay) stay(other);
}

void UJTrigger::OnTriggerExit(platform::Collider& other) {
  if (exit) exit(other);
}

}  // namespace Kestrel
