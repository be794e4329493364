#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A panel that hides itself whenever it is shown once the stored int under `value` is 1.
class All_Panel : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::string value;  // stored key; absent reads as 0

 protected:
  void OnEnable() override;
};

}  // namespace Prowler
