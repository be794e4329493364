#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The splash scene's loader: the menu scene follows shortly after the splash starts.
class SplashLoader : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kMenuDelay = 0.1f;  // seconds of game time
  static constexpr const char* kMenuScene = "CarSelection";

 protected:
  void Start() override;
};

}  // namespace Prowler
