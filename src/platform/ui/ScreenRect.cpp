/*
 * Binds width and height to the registry as plain fields, with no range check here.
 */
#include "platform/ui/ScreenRect.h"

#include "platform/core/Registry.h"

namespace platform {

void ScreenRect::Register(Registry& registry) {
  registry.Component<ScreenRect>("ScreenRect")
      .Field("width", &ScreenRect::width)
      .Field("height", &ScreenRect::height);
}

}  // namespace platform
