#pragma once

#include "platform/core/Component.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The menu scene's controller. This holds what the gameplay scene sets: the panel the menu shows
// when it next starts, which survives scene loads. The panels themselves come with the rest of it.
class SceneSwitcher : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static SceneName CurrentScene;  // panel to show on arrival
};

}  // namespace Prowler
