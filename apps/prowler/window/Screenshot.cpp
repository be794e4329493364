/*
 * Saves the window's back buffer as an opaque PNG and picks unused names for such files.
 * WriteScreenshot must run with the OpenGL context current and before the buffers are swapped,
 * since a swap leaves the back buffer's contents undefined.
 */
#include "window/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

#include "window/Gl.h"

namespace prowler::window {

std::string WriteScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return file.string() + ": nothing to capture in a window of zero size";
  const auto width = static_cast<std::size_t>(size.x);
  const auto height = static_cast<std::size_t>(size.y);
  std::vector<std::uint8_t> pixels(width * height * 4);
  // Rows come without padding, to match a buffer of exactly width * height * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's first row is the bottom one; a PNG's is the top one.
  std::vector<std::uint8_t> rows(pixels.size());
  // With a height of 720, output row 0 is read from row 719.
  for (std::size_t y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * width * 4), width * 4,
                rows.begin() + static_cast<std::ptrdiff_t>(y * width * 4));
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;  // the window is opaque
  std::error_code error;
  // The error is not looked at here; if the folder is still missing, the write below fails and
  // returns the message.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!stbi_write_png(file.c_str(), size.x, size.y, 4, rows.data(), size.x * 4))
    return file.string() + ": cannot write the screenshot";
  return {};
}

std::filesystem::path NextScreenshotPath(const std::filesystem::path& dataFolder) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "%Y%m%d-%H%M%S", &local);
  const std::filesystem::path folder = dataFolder / "screenshots";
  std::filesystem::path file = folder / (std::string(name) + ".png");
  // The name resolves to one second, so another shot within it gets -2, the next -3. Nothing is
  // created here; WriteScreenshot makes the folder.
  for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (std::string(name) + "-" + std::to_string(n) + ".png");
  return file;
}

}  // namespace prowler::window
