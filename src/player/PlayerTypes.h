#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the player-character subsystem.
void RegisterPlayerTypes(platform::Registry& registry);

// Puts the subsystem's class-wide state back to its initial values.
void ResetPlayerStatics();

}  // namespace Prowler
