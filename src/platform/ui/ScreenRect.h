#pragma once

#include "platform/core/Component.h"

namespace platform {

class Registry;

// The size of a canvas element, in canvas pixels: the canvas is a reference screen of
// 1920 x 1080 with its origin at the centre and y up, scaled to fit the window. The element's
// centre is its position relative to the canvas object; its scale multiplies the size, so a
// pop-in tween grows what is drawn and what is clicked alike. Elements without one take the
// window's default size for their kind.
class ScreenRect : public Component {
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;

  static void Register(Registry& registry);

  float width = 100.0f;
  float height = 100.0f;
};

}  // namespace platform
