#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The pulse of a power button that asks for attention: while enabled and shown its object's scale
// runs to kPulseScale and back, kPulseSeconds each way, over and over; otherwise it stands at 1.
class PowerIndicator : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 1.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Prowler
