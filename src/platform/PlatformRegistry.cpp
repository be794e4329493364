/*
 * Fills the registry with the engine's own types: GameObject is described here, with SetActive as
 * its one method, and the rest is delegated to DebugProbe and one function per subsystem. A new
 * subsystem needs its call added to RegisterPlatformTypes.
 */
#include "platform/PlatformRegistry.h"

#include "platform/core/DebugProbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/media/MediaTypes.h"
#include "platform/nav/NavTypes.h"
#include "platform/packages/PackageTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

namespace {
void RegisterGameObject(Registry& r) {
  r.Class<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
}
}  // namespace

void RegisterPlatformTypes(Registry& registry) {
  RegisterGameObject(registry);
  DebugProbe::Register(registry);
  RegisterPhysicsTypes(registry);
  RegisterUiTypes(registry);
  RegisterMediaTypes(registry);
  RegisterNavTypes(registry);
  RegisterPackageTypes(registry);
}

}  // namespace platform
