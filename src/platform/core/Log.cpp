#include "platform/core/Log.h"

#include <spdlog/spdlog.h>

#include "platform/core/Engine.h"

namespace platform {

void Log::Write(Level level, std::string_view text) {
  std::string line;
  switch (level) {
    case Level::Info: line = std::string(text); break;
    case Level::Warning: line = fmt::format("warning: {}", text); break;
    case Level::Error: line = fmt::format("error: {}", text); break;
  }
  if (echo_) spdlog::info("{}", line);
  lines_.push_back(std::move(line));
}

namespace Debug {
void Write(Log::Level level, std::string_view text) {
  if (Engine* engine = Engine::TryInstance()) {
    engine->log().Write(level, text);
  } else {
    spdlog::warn("{}", text);
  }
}
}  // namespace Debug

}  // namespace platform
