/*
 * Takes a sound's length from its catalogue properties, refusing any other key.
 */
#include "platform/media/AudioClip.h"

#include <fmt/format.h>

namespace platform {

std::string AudioClip::Configure(const nlohmann::json& properties) {
  if (!properties.is_object()) return "expected an object of properties";
  for (const auto& [key, value] : properties.items()) {
    if (key != "length") return fmt::format("unknown property \"{}\"", key);
    // The sign is tested before narrowing to float; zero passes, a negative length stops here.
    if (!value.is_number() || value.get<double>() < 0.0) return "length: expected seconds, not below 0";
    length_ = value.get<float>();
  }
  return {};
}

}  // namespace platform
