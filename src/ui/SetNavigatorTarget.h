#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

class Navigator;

// Gives the navigator its target and hide distance when this component starts: on a task object
// of a level's chain it starts as the task becomes current, so the navigator follows the chain.
// It runs after the navigator's own start, which would otherwise clear what it gives.
class SetNavigatorTarget : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<Navigator> nav;
  platform::Ref<platform::GameObject> Target;
  float DistanceToHide = 0.0f;  // m

 protected:
  void Start() override;
};

}  // namespace Prowler
