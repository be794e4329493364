/*
 * Gathers the registration and the static reset of the vehicle classes into two calls. A new
 * vehicle component needs a line in the first, and also one in the second if it keeps class-wide
 * state.
 */
#include "vehicles/VehicleTypes.h"

#include "vehicles/CameraOrbitSettings.h"
#include "vehicles/CameraRig.h"
#include "vehicles/CameraSmoothFollowSettings.h"
#include "vehicles/Car.h"
#include "vehicles/CarCamera.h"
#include "vehicles/CarEnums.h"
#include "vehicles/CarGarage.h"
#include "vehicles/CheckHandle.h"
#include "vehicles/DriveVehicleAnimate.h"
#include "vehicles/GaradgeCam.h"
#include "vehicles/PolicCarLights.h"
#include "vehicles/VehicleManager.h"
#include "vehicles/VellVehicleCamera.h"

namespace Prowler {

void RegisterVehicleTypes(platform::Registry& registry) {
  // The enumerations go ahead of the classes, and CarCamera goes ahead of VellVehicleCamera, which
  // names it as its base.
  RegisterCarEnums(registry);
  PolicCarLights::Register(registry);
  Car::Register(registry);
  VehicleManager::Register(registry);
  DriveVehicleAnimate::Register(registry);
  CheckHandle::Register(registry);
  CameraOrbitSettings::Register(registry);
  CameraSmoothFollowSettings::Register(registry);
  CameraRig::Register(registry);
  CarCamera::Register(registry);
  VellVehicleCamera::Register(registry);
  GaradgeCam::Register(registry);
  CarGarage::Register(registry);
}

// These classes hold static state that would otherwise carry over into the next run.
void ResetVehicleStatics() {
  VehicleManager::ResetStatics();
  CheckHandle::ResetStatics();
  CarGarage::ResetStatics();
}

}  // namespace Prowler
