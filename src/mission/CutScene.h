#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Slow motion for a cut scene: the game runs at a tenth of its speed from the moment the
// component starts. Something else in the scene (the objective panel's close button, a resume,
// a restart) puts the time scale back to 1.
class CutScene : public platform::Component {
 public:
  static constexpr float kSlowMotion = 0.1f;

  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
};

}  // namespace Prowler
