#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The spot beside a player car where the hero gets out; a level that starts at the wheel uses it
// as the hero's spawn point. Watching the spot for bodies comes with the rest of it.
class CarDropPoint : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  bool PointFree = true;  // no body occupies the drop point
};

}  // namespace Prowler
