#pragma once

#include "platform/media/Renderer.h"

namespace platform {

// Draws a fixed mesh.
class MeshRenderer final : public Renderer {
 public:
  static void Register(Registry& registry);
};

}  // namespace platform
