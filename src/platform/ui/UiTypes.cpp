/*
 * Passes one registry to the static Register of eight ui component classes in turn; a new
 * component class needs its own line in this list to be registered along with them.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

namespace platform {

void RegisterUiTypes(Registry& registry) {
  Label::Register(registry);
  Image::Register(registry);
  Button::Register(registry);
  Canvas::Register(registry);
  Slider::Register(registry);
  Scrollbar::Register(registry);
  LineRenderer::Register(registry);
  ScreenRect::Register(registry);
}

}  // namespace platform
