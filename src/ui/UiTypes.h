#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the HUD, UI effects and selection screens.
void RegisterUiTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetUiStatics();

}  // namespace Prowler
