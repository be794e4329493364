#include "GameRegistry.h"

namespace prowler {

void RegisterGameTypes(platform::Registry& /*registry*/) {}

}  // namespace prowler
