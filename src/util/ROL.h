#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// An empty component base of the menu framework, under SingletonPro.
class ROL : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
};

}  // namespace Kestrel
