#include "util/UtilTypes.h"

namespace Prowler {

void RegisterUtilTypes(platform::Registry& /*registry*/) {}

void ResetUtilStatics() {}

}  // namespace Prowler
