#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Owner of the player's cars in a mission scene. This holds what the mission start reads: the
// cars, in the garage's order, and the index of the one used in this mission. Choosing and
// showing that car, rides and lights come with the rest of it.
class VehicleManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<VehicleManager> Instance;  // set when the manager is created

  std::vector<platform::Ref<platform::GameObject>> Carz;  // every player car of the scene
  int SelectedCar = 0;                                     // index into Carz of this mission's car

 protected:
  void Awake() override;
};

}  // namespace Prowler
