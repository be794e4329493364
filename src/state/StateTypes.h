#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the game-state subsystem: shared enumerations, constants, key ring, cash and XP widgets.
void RegisterStateTypes(platform::Registry& registry);
// Puts the subsystem's class-wide state back to its initial values (a new application run).
void ResetStateStatics();

}  // namespace Prowler
