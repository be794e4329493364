/*
 * Registers the mesh renderer with Renderer as its base type.
 */
#include "platform/media/MeshRenderer.h"

#include "platform/core/Registry.h"

namespace platform {

void MeshRenderer::Register(Registry& r) { r.Component<MeshRenderer>("MeshRenderer").Base<Renderer>(); }

}  // namespace platform
