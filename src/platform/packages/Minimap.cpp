/*
 * Projects marked objects onto a round map around a centre object. LateUpdate visits the markers
 * and Place writes each one's position, visibility and icon angle into the marker itself.
 */
#include "platform/packages/Minimap.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/packages/MinimapMarker.h"

namespace platform {

void Minimap::Register(Registry& registry) {
  registry.Component<Minimap>("Minimap")
      .Field("center", &Minimap::center)
      .Field("worldRadius", &Minimap::worldRadius)
      .Field("mapRadius", &Minimap::mapRadius)
      .Field("rotateWithCenter", &Minimap::rotateWithCenter)
      .Field("keepAtEdge", &Minimap::keepAtEdge);
}

void Minimap::LateUpdate() {
  const GameObject* centre = center.Get();
  for (MinimapMarker* marker : Engine::Instance().FindObjectsOfType<MinimapMarker>()) {
    // Clearing the flag keeps a marker from staying at an old place once the centre is gone.
    if (!marker->isActiveAndEnabled() || !centre) marker->onMap = false;
    else Place(*marker, centre->transform());
  }
}

void Minimap::Place(MinimapMarker& marker, const Transform& centre) const {
  const float mapYaw = rotateWithCenter ? centre.eulerAngles().y : 0.0f;
  const glm::vec3 offset = marker.transform().position() - centre.position();
  const float c = std::cos(mapYaw * mathf::kDeg2Rad);
  const float s = std::sin(mapYaw * mathf::kDeg2Rad);
  const float scale = worldRadius > 0.0f ? mapRadius / worldRadius : 0.0f;
  // World x and z become map right and up, turned by the heading. At yaw 90, an object 50 m along
  // +x lands at (0, 50), straight ahead.
  glm::vec2 onMap(offset.x * c - offset.z * s, offset.x * s + offset.z * c);
  onMap *= scale;
  const float reach = glm::length(onMap);
  marker.onMap = reach <= mapRadius || keepAtEdge;
  // Pulls far markers back to the rim along their direction: 250 pixels out on a 100-pixel map is
  // scaled by 0.4.
  if (reach > mapRadius) onMap *= mapRadius / reach;
  marker.mapPosition = glm::vec3(onMap, 0.0f);
  // Map angles turn counter-clockwise; headings (yaw) turn clockwise seen from above.
  marker.iconRotation = marker.rotateWithObject ? mapYaw - marker.transform().eulerAngles().y : 0.0f;
}

}  // namespace platform
