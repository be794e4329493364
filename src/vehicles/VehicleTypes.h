#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the player-cars subsystem.
void RegisterVehicleTypes(platform::Registry& registry);
// Puts the subsystem's class-wide state back to its initial values (a new application run).
void ResetVehicleStatics();

}  // namespace Prowler
