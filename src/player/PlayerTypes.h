#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the player-character subsystem.
void RegisterPlayerTypes(platform::Registry& registry);

}  // namespace Prowler
