#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The loading screen's gear: turns endlessly about its own z axis at a constant speed.
class LoadingGearRotate : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  float duration = 1.0f;  // seconds per turn; a gear with no positive duration stands still
  int rotation = 360;     // degrees per turn; negative turns the other way

 protected:
  void Start() override;
};

}  // namespace Prowler
