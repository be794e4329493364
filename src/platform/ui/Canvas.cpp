/*
 * Registers the component by name alone, with no fields or methods.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Registry.h"

namespace platform {

void Canvas::Register(Registry& registry) { registry.Component<Canvas>("Canvas"); }

}  // namespace platform
