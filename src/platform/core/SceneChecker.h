#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The scene checker behind `prowler check`. It loads scenes and templates as the engine does,
// through the running engine's registry and assets, builds them without attaching anything, and
// discards them; the result is every fault found, as `FILE: PATH: message` lines (none: all good).
// Without a running engine the result is one fault saying so. `warnings`, when given, receives
// `FILE: PATH: warning: message` lines for what loads but looks unfinished: a reference field
// registered as needed that a scene leaves unset.

// Every scene (scenes/*.scene.json), every template (prefabs/*.prefab.json and each scene's own
// "prefabs"), build.json (each listed scene must exist) and assets.json of a data folder.
[[nodiscard]] std::vector<std::string> CheckData(const std::filesystem::path& dataDir,
                                                 std::vector<std::string>* warnings = nullptr);

// The given scene and template files ("*.prefab.json" are templates), each named in its lines as
// given here; template names in them resolve through `dataDir`'s prefabs folder.
[[nodiscard]] std::vector<std::string> CheckFiles(const std::vector<std::filesystem::path>& files,
                                                  const std::filesystem::path& dataDir,
                                                  std::vector<std::string>* warnings = nullptr);

}  // namespace platform
