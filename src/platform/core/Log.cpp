/*
 * Captures lines in memory and, with echo on, sends them to standard error, either at once or when
 * a hold is released. Debug::Write picks the running engine's log, or echoes directly without
 * capturing when no engine exists.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/core/Engine.h"

namespace platform {

namespace {

// The echo's own logger: standard error, the level's name before the text, no time stamp. It is
// not spdlog's default logger, which writes to standard output with the time.
spdlog::logger& EchoLogger() {
  // Built once, on first use, even if several threads arrive together.
  static const std::shared_ptr<spdlog::logger> logger = [] {
    auto made = std::make_shared<spdlog::logger>("prowler", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made->set_pattern("%l: %v");
    made->set_level(spdlog::level::info);
    made->flush_on(spdlog::level::info);
    return made;
  }();
  return *logger;
}

spdlog::level::level_enum SpdlogLevel(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

// Passing the text as an argument to "{}" keeps braces inside it from being parsed as
// placeholders.
void Log::Echo(Level level, std::string_view text) { EchoLogger().log(SpdlogLevel(level), "{}", text); }

void Log::Write(Level level, std::string_view text) {
  std::string line;
  switch (level) {
    case Level::Info: line = std::string(text); break;
    case Level::Warning: line = fmt::format("warning: {}", text); break;
    case Level::Error: line = fmt::format("error: {}", text); break;
  }
  // Held text stays without a prefix because the echo pattern adds the level. An error "x" is
  // captured as "error: x" but held as "x", which is the form `drop` must use.
  if (echo_ && holding_) held_.emplace_back(level, text);
  else if (echo_) Echo(level, text);
  lines_.push_back(std::move(line));
}

void Log::ReleaseEcho(std::span<const std::string> drop) {
  holding_ = false;
  // Matching ignores the level, and one entry in `drop` silences every held line with that text;
  // the captured lines keep them.
  for (const auto& [level, text] : held_)
    if (std::find(drop.begin(), drop.end(), text) == drop.end()) Echo(level, text);
  held_.clear();
}

namespace Debug {
void Write(Log::Level level, std::string_view text) {
  if (Engine* engine = Engine::TryInstance()) {
    engine->log().Write(level, text);
  } else {
    Log::Echo(level, text);
  }
}
}  // namespace Debug

}  // namespace platform
