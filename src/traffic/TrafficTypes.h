#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the traffic and car-AI subsystem.
void RegisterTrafficTypes(platform::Registry& registry);

}  // namespace Prowler
