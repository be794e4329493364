#include "vehicles/VehicleManager.h"

#include "platform/core/Registry.h"

namespace Prowler {

platform::Ref<VehicleManager> VehicleManager::Instance;

void VehicleManager::Register(platform::Registry& r) {
  r.Component<VehicleManager>("Prowler::VehicleManager")
      .Priority(-100)
      .Field("Carz", &VehicleManager::Carz)
      .Field("SelectedCar", &VehicleManager::SelectedCar)
      .Static("Instance", &VehicleManager::Instance);
}

void VehicleManager::ResetStatics() { Instance.Reset(); }

void VehicleManager::Awake() { Instance = this; }

}  // namespace Prowler
