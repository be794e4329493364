/*
 * Passes one registry to the static Register of each package type in turn. Those functions
 * describe their type to the registry: a component binds its public fields and methods to string
 * names, as the button, joystick and path follower do.
 */
#include "platform/packages/PackageTypes.h"

#include "platform/core/Registry.h"
#include "platform/packages/AiController.h"
#include "platform/packages/BikeController.h"
#include "platform/packages/CarController.h"
#include "platform/packages/CharacterHealth.h"
#include "platform/packages/DamageInfo.h"
#include "platform/packages/HealthController.h"
#include "platform/packages/MeleeWeapon.h"
#include "platform/packages/Minimap.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/OffScreenMarker.h"
#include "platform/packages/OnScreenButton.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/packages/PathFollower.h"
#include "platform/packages/Pedestrian.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/ThirdPersonController.h"
#include "platform/packages/TrafficSpawner.h"
#include "platform/packages/VehicleControlSet.h"
#include "platform/packages/VehicleEntry.h"
#include "platform/packages/WaypointContainer.h"
#include "platform/packages/WaypointPath.h"

namespace platform {

// The list is kept by hand: a new package type needs its header included above and a call here, or
// this function will not register it.
void RegisterPackageTypes(Registry& registry) {
  DamageInfo::Register(registry);
  CharacterHealth::Register(registry);
  HealthController::Register(registry);
  AiController::Register(registry);
  MeleeWeapon::Register(registry);
  VehicleEntry::Register(registry);
  ThirdPersonController::Register(registry);
  ThirdPersonCamera::Register(registry);
  BikeController::Register(registry);
  CarController::Register(registry);
  VehicleControlSet::Register(registry);
  WaypointPath::Register(registry);
  PathFollower::Register(registry);
  WaypointContainer::Register(registry);
  TrafficSpawner::Register(registry);
  Pedestrian::Register(registry);
  MinimapMarker::Register(registry);
  Minimap::Register(registry);
  OffScreenMarker::Register(registry);
  OnScreenButton::Register(registry);
  // Registers the JoystickAxes enum as well, ahead of the component whose axesToUse field has that
  // type.
  OnScreenJoystick::Register(registry);
}

}  // namespace platform
