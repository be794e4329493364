#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A panel that hides itself whenever it is shown once the stored int under `ID` is 1.
class PanelUnlock : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::string ID;  // stored key; absent reads as 0

 protected:
  void OnEnable() override;
};

}  // namespace Prowler
