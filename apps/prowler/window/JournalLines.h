#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
class Journal;
}

namespace prowler::window {

// Writes the engine's journal (scene loads, adverts, analytics, links, ...) to a file as it
// grows, one JSON object a line: {"time": unscaled seconds, "channel": "ads", "line": "..."}.
class JournalLines {
 public:
  // Starts the file afresh; an error naming the file, or an empty string.
  [[nodiscard]] std::string Open(const std::filesystem::path& file);
  // Writes the records added since the last call.
  void Flush(const platform::Journal& journal);

 private:
  std::ofstream out_;
  std::size_t written_ = 0;
};

}  // namespace prowler::window
