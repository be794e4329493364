#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class Registry;

// Points the player at its object from the HUD. After everything has moved (LateUpdate) it finds
// where the object lies on the main camera's screen: over the object while it is in view, or on
// the screen's edge (edgeMargin pixels in) in its direction while it is out of view or behind the
// camera, with an angle for the arrow. The optional indicator (a HUD object placed in screen
// pixels) is moved and turned there, shown while the marker is enabled and hidden while it is
// disabled (removing the component disables it first, so it hides it for good).
class OffScreenMarker final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<GameObject> indicator;   // HUD object: local position in screen pixels, turned about z
  float edgeMargin = 40.0f;    // pixels between the screen's edge and an off-screen indicator
  bool showOnScreen = true;    // false: the indicator shows only while the object is out of view

  glm::vec3 screenPosition{0.0f};  // pixels from the screen's bottom-left corner; z is 0
  float indicatorAngle = 0.0f;     // degrees counter-clockwise from pointing up; 0 in view
  bool onScreen = false;           // the object is in view
  bool shown = false;              // the indicator is shown this frame

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Locate(glm::vec3 projected, glm::vec2 screen);
  void ShowIndicator(bool show);
};

}  // namespace platform
