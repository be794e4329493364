#pragma once

namespace platform {
class Registry;
}

namespace Prowler {

// Registers the mission interactables: mini-games and props.
void RegisterPropsTypes(platform::Registry& registry);
// Puts the class-wide state of these types back as a new application run finds it.
void ResetPropsStatics();

}  // namespace Prowler
