#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the scene-flow subsystem.
void RegisterFlowTypes(platform::Registry& registry);
// Puts the subsystem's class-wide state back to its initial values (a new application run).
void ResetFlowStatics();

}  // namespace Prowler
