/*
 * Passes service requests to the engine's journal and escapes text for quoting.
 */
#include "platform/services/ServiceJournal.h"

#include "platform/core/Engine.h"

namespace platform::ServiceJournal {

void Write(std::string_view channel, std::string line) {
  Engine& engine = Engine::Instance();
  engine.journal().Write(channel, engine.time().unscaledTime, std::move(line));
}

std::string Quote(std::string_view text) {
  std::string out;
  // Reserves room for the two outer quotes; each escape adds one more, so a"b grows from three
  // characters to six.
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace platform::ServiceJournal
