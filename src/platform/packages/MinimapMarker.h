#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Value.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Registry;

// Puts its object on the minimap: the Minimap places every enabled marker on a shown object each
// frame and writes where its icon goes. Disabling the marker takes the icon off the map; removing
// the component (or its object) takes it away for good.
class MinimapMarker final : public Component {
 public:
  static void Register(Registry& registry);

  std::shared_ptr<Sprite> icon;           // empty: a plain dot
  Color iconColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool rotateWithObject = false;          // the icon turns with the object's heading

  glm::vec3 mapPosition{0.0f};  // pixels from the map's centre: x right, y up; z is 0
  float iconRotation = 0.0f;    // degrees, counter-clockwise on the map
  bool onMap = false;           // the icon is drawn this frame

  void OnDisable() override { onMap = false; }
};

}  // namespace platform
