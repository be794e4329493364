/*
 * Registers the marker's icon settings together with the position, angle and visibility that
 * Minimap writes, so both are reachable by name through the registry.
 */
#include "platform/packages/MinimapMarker.h"

#include "platform/core/Registry.h"

namespace platform {

void MinimapMarker::Register(Registry& registry) {
  registry.Component<MinimapMarker>("MinimapMarker")
      .Field("icon", &MinimapMarker::icon)
      .Field("iconColor", &MinimapMarker::iconColor)
      .Field("rotateWithObject", &MinimapMarker::rotateWithObject)
      .Field("mapPosition", &MinimapMarker::mapPosition)
      .Field("iconRotation", &MinimapMarker::iconRotation)
      .Field("onMap", &MinimapMarker::onMap);
}

}  // namespace platform
