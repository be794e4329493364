#include "platform/media/MediaTypes.h"

#include "platform/core/Registry.h"

namespace platform {

void RegisterMediaTypes(Registry& /*registry*/) {}

}  // namespace platform
