/*
 * Picks one car from Carz, shows it alone, aims the chase camera at it and restores the player's
 * control choice. Start prepares the camera and the stored choice, then InitializeVehicle does the
 * selection; the ride and light methods afterwards act on SelectedCar. CarAt bounds-checks that
 * index, so a missing car turns those calls into camera or flag changes only.
 */
#include "vehicles/VehicleManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "state/GameConstants.h"
#include "vehicles/Car.h"
#include "vehicles/VellVehicleCamera.h"

namespace Prowler {

namespace {

// Empty references are ignored, so a scene may leave a control set or the camera rig unassigned.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

platform::Ref<VehicleManager> VehicleManager::Instance;

void VehicleManager::Register(platform::Registry& r) {
  r.Component<VehicleManager>("Prowler::VehicleManager")
      .Priority(-100)
      .Field("vehiclCam", &VehicleManager::vehiclCam)
      .Field("Carz", &VehicleManager::Carz)
      .Field("Steering", &VehicleManager::Steering)
      .Field("LRButtons", &VehicleManager::LRButtons)
      .Field("Tilt", &VehicleManager::Tilt)
      .Field("SelectedCar", &VehicleManager::SelectedCar)
      .Field("defaultControlls", &VehicleManager::defaultControlls)
      .Field("CameraScript", &VehicleManager::CameraScript)
      .Field("LightsOn", &VehicleManager::LightsOn)
      .Method("InitializeVehicle", &VehicleManager::InitializeVehicle)
      .Method("ChangeControlls", &VehicleManager::ChangeControlls)
      .Method("StartCarRide", &VehicleManager::StartCarRide)
      .Method("EndCarRide", &VehicleManager::EndCarRide)
      .Method("DeActivateAll", &VehicleManager::DeActivateAll)
      .Method("ToggleCarLights", &VehicleManager::ToggleCarLights)
      .Static("Instance", &VehicleManager::Instance);
}

void VehicleManager::ResetStatics() { Instance.Reset(); }

void VehicleManager::Awake() { Instance = this; }

void VehicleManager::Start() {
  // The rig is usually hidden until a ride starts, so hidden camera objects count.
  if (vehiclCam) CameraScript = vehiclCam->GetComponentInChildren<VellVehicleCamera>(true);
  // The present value is the fallback when nothing is stored. This must precede InitializeVehicle,
  // which applies the choice and writes it back.
  defaultControlls = platform::Engine::Instance().prefs().GetString(GameConstants::SelectedControlPref, defaultControlls);
  InitializeVehicle();
}

// Two levels share each car after the first: levels 2 and 3 give 1, 8 and 9 give 4, and 10 or more
// give -1.
int VehicleManager::CarForLevel(int levelNumber) noexcept {
  if (levelNumber <= 1) return 0;
  if (levelNumber <= 3) return 1;
  if (levelNumber <= 5) return 2;
  if (levelNumber <= 7) return 3;
  if (levelNumber <= 9) return 4;
  return -1;
}

void VehicleManager::InitializeVehicle() {
  const int chosen =
      GameConstants::mode == GameMode::CareerMode ? GameConstants::SELECTED_CAR : CarForLevel(GameConstants::LEVELNO);
  // An index outside Carz, including -1, leaves SelectedCar as it was.
  if (chosen >= 0 && chosen < static_cast<int>(Carz.size())) SelectedCar = chosen;
  // Hiding comes first, because it also covers the selected car, which is then shown again.
  DeActivateAll();
  SetShown(vehiclCam, false);
  if (platform::GameObject* car = CarObjectAt(SelectedCar)) {
    car->SetActive(true);
    AimCamera(*car);
  }
  ChangeControlls(defaultControlls);
}

void VehicleManager::AimCamera(platform::GameObject& car) {
  if (!CameraScript) return;
  CameraScript->target = car;
  CameraScript->targetFixedPosition = car;
}

void VehicleManager::ChangeControlls(const std::string& controlType) {
  // InitializeVehicle passes defaultControlls itself, so controlType can be this very field; the
  // assignment then changes nothing.
  defaultControlls = controlType;
  SetShown(LRButtons, controlType == "b");
  SetShown(Steering, controlType == "s");
  SetShown(Tilt, controlType != "b" && controlType != "s");
  platform::Engine::Instance().prefs().SetString(GameConstants::SelectedControlPref, controlType);
}

void VehicleManager::StartCarRide() {
  // The rig appears even when no car can be found for the ride.
  SetShown(vehiclCam, true);
  if (Car* car = CarAt(SelectedCar)) car->StartCarRide();
}

void VehicleManager::EndCarRide() {
  SetShown(vehiclCam, false);
  if (Car* car = CarAt(SelectedCar)) car->EndCarRide();
}

void VehicleManager::DeActivateAll() {
  // Only the flag is reset here; HideLights is not called on the cars.
  LightsOn = false;
  SetShown(vehiclCam, false);
  for (const auto& car : Carz) {
    if (!car) continue;
    car->gameObject().SetActive(false);
    car->State = CarState::Idle;
  }
}

// LightsOn flips even without a car, so it records the last request rather than what a car shows.
void VehicleManager::ToggleCarLights() {
  Car* car = CarAt(SelectedCar);
  if (LightsOn) {
    if (car) car->HideLights();
    LightsOn = false;
  } else {
    if (car) car->ShowLights();
    LightsOn = true;
  }
}

Car* VehicleManager::CarAt(int index) const {
  if (index < 0 || index >= static_cast<int>(Carz.size())) return nullptr;
  return Carz[static_cast<std::size_t>(index)].Get();
}

platform::GameObject* VehicleManager::CarObjectAt(int index) const {
  Car* car = CarAt(index);
  return car ? &car->gameObject() : nullptr;
}

}  // namespace Prowler
