#pragma once

namespace platform {
class Registry;
}

namespace prowler {

// Registers every game type, subsystem by subsystem.
void RegisterGameTypes(platform::Registry& registry);

}  // namespace prowler
