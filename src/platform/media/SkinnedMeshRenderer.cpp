/*
 * Registers the renderer with Renderer as its base and no fields of its own.
 */
#include "platform/media/SkinnedMeshRenderer.h"

#include "platform/core/Registry.h"

namespace platform {

void SkinnedMeshRenderer::Register(Registry& r) {
  r.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer").Base<Renderer>();
}

}  // namespace platform
