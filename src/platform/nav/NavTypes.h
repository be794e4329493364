#pragma once

namespace platform {

class Registry;

// Registers the engine's navigation components.
void RegisterNavTypes(Registry& registry);

}  // namespace platform
