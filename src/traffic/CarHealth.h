#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace MyCarAI {
class OpponentCarAI;
}

namespace Prowler {

// The health bar floating over an opponent car: during play its local X scale is the car's share
// of full health; once the car is dead the bar hides.
class CarHealth : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Ref<platform::GameObject> healthSprite;  // this bar's own object
  platform::Ref<MyCarAI::OpponentCarAI> carAI;       // in the bar's parents
};

}  // namespace Prowler
