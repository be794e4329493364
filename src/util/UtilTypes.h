#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the utility framework: helpers, singleton bases, timed-routine steps and relays.
void RegisterUtilTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetUtilStatics();

}  // namespace Prowler
