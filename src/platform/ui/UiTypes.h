#pragma once

namespace platform {

class Registry;

// Registers the engine's ui components.
void RegisterUiTypes(Registry& registry);

}  // namespace platform
