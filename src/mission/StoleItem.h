#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// An item the hero takes in a mission: taking it removes it from view.
class StoleItem : public platform::Component {
 public:
  void Stole();

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
