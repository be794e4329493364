#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The file `folder/NAME SUFFIX` that a scene or template name stands for, kept inside its folder:
// the name must be a plain file name (not empty, no "/" or "\", not "." or ".."), and the file,
// once symbolic links are followed, must still lie in the folder. Returns the reason when it does
// not, else empty with `file` set.
[[nodiscard]] std::string FileInFolder(const std::filesystem::path& folder, std::string_view name,
                                       std::string_view suffix, std::filesystem::path& file);

}  // namespace platform
