#pragma once

#include "platform/core/Asset.h"

namespace platform {

// A 2D picture that images show, shared by name.
class Sprite : public Asset {
 public:
  static constexpr const char* kKind = "Sprite";
  using Asset::Asset;
};

}  // namespace platform
