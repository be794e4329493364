#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <optional>
#include <string>

namespace prowler::window {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct PlayOptions {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> prefsFile;     // default: the user's data folder
  std::optional<std::string> scene;                   // a scene name or .json file; default: build index 0
  std::optional<std::filesystem::path> controlsFile;  // bindings over the defaults; default: the player's
  std::optional<long long> frames;                    // run this many frames of 1/60 s, then end
  std::optional<std::filesystem::path> screenshot;    // after the last frame
  std::optional<std::filesystem::path> events;        // scripted input (EventScript)
  std::optional<std::filesystem::path> journal;       // default: journal.jsonl beside the preferences
  glm::ivec2 size{1280, 720};
  bool inspector = false;                             // open the inspector at start
  std::filesystem::path font = kDefaultFont;
};

// Exit status of `prowler play` when there is no display or no OpenGL 3.3.
inline constexpr int kNoDisplayStatus = 2;

// Opens the window and plays until it is closed or the game quits (or the frames run out).
// Messages go to `err`; the result is the process's exit status.
int RunPlay(const PlayOptions& options, std::ostream& err);

}  // namespace prowler::window
