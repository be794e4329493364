#pragma once

#include <string>

#include "platform/core/Asset.h"

namespace platform {

// A sound. Only its length matters headless: a source plays it for that long. The catalogue
// entry is `{ "length": 2.5 }`; a clip without one lasts 0 seconds.
class AudioClip final : public Asset {
 public:
  static constexpr const char* kKind = "AudioClip";
  using Asset::Asset;

  std::string Configure(const nlohmann::json& properties) override;

  [[nodiscard]] float length() const noexcept { return length_; }

 private:
  float length_ = 0.0f;  // seconds
};

}  // namespace platform
