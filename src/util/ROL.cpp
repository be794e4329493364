/*
 * Registers ROL as a component with no fields of its own.
 */
#include "util/ROL.h"

#include "platform/core/Registry.h"

namespace Kestrel {

void ROL::Register(platform::Registry& r) { r.Component<ROL>("Kestrel::ROL"); }

}  // namespace Kestrel
