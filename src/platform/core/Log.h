#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace platform {

// The debug log. Lines are plain text ("warning: " and "error: " prefix the other levels); every
// line is captured so the console and tests can read what the game reported.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  void Write(Level level, std::string_view text);
  [[nodiscard]] const std::vector<std::string>& Lines() const noexcept { return lines_; }
  void Clear() noexcept { lines_.clear(); }
  // Echo every line to standard error as well (the console and the window do; tests don't).
  void SetEcho(bool echo) noexcept { echo_ = echo; }

  // While held, echoed lines wait; the release echoes them in order except those whose text is
  // one of `drop` (a caller that reports those itself, such as a failed load's faults).
  void HoldEcho() noexcept { holding_ = true; }
  void ReleaseEcho(std::span<const std::string> drop = {});

  // Writes one line to standard error through spdlog as `LEVEL: text` (info, warning, error).
  static void Echo(Level level, std::string_view text);

 private:
  std::vector<std::string> lines_;
  std::vector<std::pair<Level, std::string>> held_;
  bool echo_ = false;
  bool holding_ = false;
};

// The game's diagnostics, written to the running engine's log (standard error without one).
namespace Debug {
void Write(Log::Level level, std::string_view text);
inline void Log(std::string_view text) { Write(Log::Level::Info, text); }
inline void LogWarning(std::string_view text) { Write(Log::Level::Warning, text); }
inline void LogError(std::string_view text) { Write(Log::Level::Error, text); }
template <class... Args>
void Logf(fmt::format_string<Args...> format, Args&&... args) {
  Write(Log::Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorf(fmt::format_string<Args...> format, Args&&... args) {
  Write(Log::Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
}  // namespace Debug

}  // namespace platform
