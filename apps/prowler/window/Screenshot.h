#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

namespace prowler::window {

// Writes the frame just drawn (the back buffer, before it is shown) as a PNG; an error message
// naming the file, or an empty string.
[[nodiscard]] std::string WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size);

// A fresh name for the screenshot key: FOLDER/screenshots/DATE-TIME.png.
[[nodiscard]] std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace prowler::window
