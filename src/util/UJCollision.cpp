/*
 * Calls the stored action for each collision notice. A kind with no action is skipped, since
 * calling an empty std::function throws.
 */
#include "util/UJCollision.h"

#include "platform/core/Registry.h"

namespace Kestrel {

void UJCollision::Register(platform::Registry& r) { r.Component<UJCollision>("Kestrel::UJCollision"); }

void UJCollision::OnCollisionEnter(const platform::Collision& collision) {
  if (enter) enter(collision);
}

void UJCollision::OnCollisionStay(const platform::Collision& collision) {
  if (stay) stay(collision);
}

void UJCollision::OnCollisionExit(const platform::Collision& collision) {
  if (exit) exit(collision);
}

}  // namespace Kestrel
