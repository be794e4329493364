#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class MinimapMarker;
class Registry;

// The round minimap of the HUD. After everything has moved (LateUpdate) it places every enabled
// MinimapMarker on a shown object: the map shows worldRadius metres around its centre object on
// a disc of mapRadius pixels, seen from above, turned with the centre's heading when
// rotateWithCenter is set (the centre's forward is up). Markers beyond the range sit on the rim,
// or leave the map when keepAtEdge is false.
class Minimap final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<GameObject> center;       // usually the hero; without one no marker is on the map
  float worldRadius = 100.0f;   // m from the centre to the rim
  float mapRadius = 100.0f;     // pixels from the map's centre to its rim
  bool rotateWithCenter = true;
  bool keepAtEdge = true;

  void LateUpdate() override;

 private:
  void Place(MinimapMarker& marker, const Transform& centre) const;
};

}  // namespace platform
