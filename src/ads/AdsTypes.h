#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the ads and rewarded-offers subsystem.
void RegisterAdsTypes(platform::Registry& registry);
// Puts the subsystem's class-wide state back to its initial values (a new application run).
void ResetAdsStatics();

}  // namespace Prowler
