#pragma once

namespace platform {
class Registry;
}

namespace prowler {

// Registers every game type, subsystem by subsystem.
void RegisterGameTypes(platform::Registry& registry);

// Puts the game's class-wide state back to its initial values, as a fresh start of the
// application finds it. The tools call it before each run.
void ResetGameStatics();

}  // namespace prowler
