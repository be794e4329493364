#pragma once

namespace platform {

class Registry;

// Registers the engine's media components.
void RegisterMediaTypes(Registry& registry);

}  // namespace platform
