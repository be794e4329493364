#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the analytics facade.
void RegisterAnalyticsTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetAnalyticsStatics();

}  // namespace Prowler
