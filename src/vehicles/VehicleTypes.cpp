#include "vehicles/VehicleTypes.h"

#include "vehicles/VehicleManager.h"

namespace Prowler {

void RegisterVehicleTypes(platform::Registry& registry) { VehicleManager::Register(registry); }

void ResetVehicleStatics() { VehicleManager::ResetStatics(); }

}  // namespace Prowler
