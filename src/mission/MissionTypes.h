#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the mission-runtime subsystem: level and tasks, gameplay manager, rewards.
void RegisterMissionTypes(platform::Registry& registry);
// Puts the subsystem's class-wide state back to its initial values (a new application run).
void ResetMissionStatics();

}  // namespace Prowler
