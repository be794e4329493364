#pragma once

namespace platform {

class Registry;

// Registers the engine's physics components.
void RegisterPhysicsTypes(Registry& registry);

}  // namespace platform
