#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A button shown only once a stored flag is set: when its scene starts, the object hides itself
// if the integer stored under ID is 0 (an absent key counts as 0).
class BtnEnabled : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::string ID;  // preference key of the flag

 protected:
  void Start() override;
};

}  // namespace Prowler
