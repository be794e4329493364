#pragma once

#include "platform/core/Component.h"

namespace platform {

class Registry;

// The root of a screen layout. Enabling and disabling it shows and hides everything under it.
class Canvas : public Component {
 public:
  static void Register(Registry& registry);
};

}  // namespace platform
