/*
 * Copies one steering scheme into the cars found at the moment the set is enabled; a later change
 * of controls reaches them only when a set is enabled again.
 */
#include "platform/packages/VehicleControlSet.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace platform {

void VehicleControlSet::Register(Registry& registry) {
  registry.Component<VehicleControlSet>("VehicleControlSet").Field("controls", &VehicleControlSet::controls);
}

void VehicleControlSet::OnEnable() {
  for (CarController* car : Engine::Instance().FindObjectsOfType<CarController>()) car->controls = controls;
}

}  // namespace platform
