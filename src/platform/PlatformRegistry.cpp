#include "platform/PlatformRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

namespace {
void RegisterGameObject(Registry& r) {
  r.Class<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
}
}  // namespace

void RegisterPlatformTypes(Registry& registry) {
  RegisterGameObject(registry);
}

}  // namespace platform
