#include "vehicles/VehicleTypes.h"

#include "vehicles/Car.h"
#include "vehicles/CarEnums.h"
#include "vehicles/CheckHandle.h"
#include "vehicles/DriveVehicleAnimate.h"
#include "vehicles/PolicCarLights.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

void RegisterVehicleTypes(platform::Registry& registry) {
  RegisterCarEnums(registry);
  PolicCarLights::Register(registry);
  Car::Register(registry);
  VehicleManager::Register(registry);
  DriveVehicleAnimate::Register(registry);
  CheckHandle::Register(registry);
}

void ResetVehicleStatics() {
  VehicleManager::ResetStatics();
  CheckHandle::ResetStatics();
}

}  // namespace Prowler
