/*
 * Registers the label's text and colour as fields; no methods are exposed.
 */
#include "platform/ui/Label.h"

#include "platform/core/Registry.h"

namespace platform {

void Label::Register(Registry& registry) {
  registry.Component<Label>("Label").Field("text", &Label::text).Field("color", &Label::color);
}

}  // namespace platform
