#pragma once

namespace platform {

class Registry;

// Registers every engine type that scene data, hooks, messages and the console can name.
void RegisterPlatformTypes(Registry& registry);

}  // namespace platform
