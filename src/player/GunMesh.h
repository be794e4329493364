#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Marks the hero's visible gun model; a scene has at most one, found by type.
class GunMesh : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> GunMeshRef;

  // The scene's marker, or null.
  [[nodiscard]] static GunMesh* Find();
};

}  // namespace Prowler
