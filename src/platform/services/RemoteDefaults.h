#pragma once

#include <filesystem>
#include <string>

#include "platform/services/RemoteConfigService.h"

namespace platform {

// Reads remote-value defaults from a JSON object file (`{"AdDelay": 80, "TutorialByPass": true}`;
// values are booleans, numbers or strings) and sets them on `remote`. Returns an error message
// naming the file, or "" when every default was set; on an error none is.
[[nodiscard]] std::string LoadRemoteDefaults(const std::filesystem::path& file, RemoteConfigService& remote);

}  // namespace platform
