#include "platform/ui/UiTypes.h"

#include "platform/core/Registry.h"

namespace platform {

void RegisterUiTypes(Registry& /*registry*/) {}

}  // namespace platform
