#pragma once

#include "platform/media/Renderer.h"

namespace platform {

// Draws a mesh deformed by a skeleton (characters).
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Register(Registry& registry);
};

}  // namespace platform
