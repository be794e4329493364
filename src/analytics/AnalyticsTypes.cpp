#include "analytics/AnalyticsTypes.h"

namespace Prowler {

void RegisterAnalyticsTypes(platform::Registry& /*registry*/) {}

void ResetAnalyticsStatics() {}

}  // namespace Prowler
