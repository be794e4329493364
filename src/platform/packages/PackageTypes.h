#pragma once

namespace platform {

class Registry;

// Registers the platform packages: character kit, vehicles, path follower, city, markers and
// on-screen input.
void RegisterPackageTypes(Registry& registry);

}  // namespace platform
