#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the traffic and car-AI subsystem.
void RegisterTrafficTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetTrafficStatics();

}  // namespace Prowler
