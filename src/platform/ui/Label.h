#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace platform {

class Registry;

// A line of screen text.
class Label : public Component {
 public:
  static void Register(Registry& registry);

  std::string text;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
};

}  // namespace platform
