/*
 * Gathers the registration of the traffic and car-AI types, and the reset of their class-wide
 * state, into two calls.
 */
#include "traffic/TrafficTypes.h"

#include "traffic/CarAI.h"
#include "traffic/CarDropPoint.h"
#include "traffic/CarHealth.h"
#include "traffic/CarPath.h"
#include "traffic/DestroyedMat.h"
#include "traffic/EnemyWheelRotate.h"
#include "traffic/OpponentCarAI.h"
#include "traffic/RandomMaterial.h"
#include "traffic/TrafficCar.h"
#include "traffic/TrafficEnums.h"
#include "traffic/TrafficManager.h"
#include "traffic/TrafficVehicleController.h"

namespace Prowler {

void RegisterTrafficTypes(platform::Registry& registry) {
  // The enums go ahead of the components whose fields use them, such as
  // TrafficVehicleController::State.
  RegisterTrafficEnums(registry);
  TrafficManager::Register(registry);
  TrafficVehicleController::Register(registry);
  TrafficCar::Register(registry);
  CarDropPoint::Register(registry);
  MyCarAI::OpponentCarAI::Register(registry);
  CarAI::Register(registry);
  DestroyedMat::Register(registry);
  CarHealth::Register(registry);
  EnemyWheelRotate::Register(registry);
  RandomMaterial::Register(registry);
  CarPath::Register(registry);
}

// A class here that gains static state needs its own reset call added, or values carry over into
// the next run.
void ResetTrafficStatics() {
  DestroyedMat::ResetStatics();
  TrafficManager::ResetStatics();
}

}  // namespace Prowler
