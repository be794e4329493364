#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The level-up message beside the XP widget: hidden at start, shown for 5 seconds on request.
class ShowLevelUpMsg : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> MSG;

  void ShowMsg();

 protected:
  void Start() override;
};

}  // namespace Prowler
