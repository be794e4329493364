#pragma once

#include "platform/core/Component.h"
#include "platform/core/Value.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A designer's marking of a path in the scene editor (its waypoints joined in a loop, in
// `lineColor`). It does nothing in play; it is registered so that scenes carrying it load.
class CarPath : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Prowler
