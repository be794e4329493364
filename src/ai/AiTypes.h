#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the AI subsystem: sensors, human AI, enemies, stealth, spawning.
void RegisterAiTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetAiStatics();

}  // namespace Prowler
