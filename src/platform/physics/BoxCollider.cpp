#include "platform/physics/BoxCollider.h"

#include "platform/core/Registry.h"

namespace platform {

void BoxCollider::Register(Registry& registry) {
  registry.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace platform
