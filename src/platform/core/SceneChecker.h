#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The scene checker behind `prowler check`. It loads scenes and templates as the engine does,
// through the running engine's registry and assets, builds them without attaching anything, and
// discards them; the result is every fault found, as `FILE: PATH: message` lines (none: all good).
// Without a running engine the result is one fault saying so.

// Every scene (scenes/*.scene.json), every template (prefabs/*.prefab.json and each scene's own
// "prefabs"), build.json (each listed scene must exist) and assets.json of a data folder.
[[nodiscard]] std::vector<std::string> CheckData(const std::filesystem::path& dataDir);

// The given scene and template files ("*.prefab.json" are templates); template names in them
// resolve through `dataDir`'s prefabs folder.
[[nodiscard]] std::vector<std::string> CheckFiles(const std::vector<std::filesystem::path>& files,
                                                  const std::filesystem::path& dataDir);

}  // namespace platform
