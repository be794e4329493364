#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

class Car;
class VellVehicleCamera;

// Owner of the player's cars in a mission scene: chooses the mission's car when the level starts
// and hides the others, points the chase camera at it, shows the driving controls the player
// chose, starts and ends rides for the character mode manager and switches the car's roof lights.
class VehicleManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<VehicleManager> Instance;  // set when the manager is created

  platform::Ref<platform::GameObject> vehiclCam;          // the chase-camera rig
  std::vector<platform::Ref<Car>> Carz;                  // every player car, in the garage's order
  platform::Ref<platform::GameObject> Steering;           // steering-wheel control set
  platform::Ref<platform::GameObject> LRButtons;          // left/right-button control set
  platform::Ref<platform::GameObject> Tilt;               // tilt control set
  int SelectedCar = 0;                                    // index into Carz of this mission's car
  std::string defaultControlls = "b";                     // "b" buttons, "s" steering, else tilt

  void InitializeVehicle();
  // Shows the chosen control set and stores the choice.
  void ChangeControlls(const std::string& controlType);
  void StartCarRide();
  void EndCarRide();
  void DeActivateAll();
  void ToggleCarLights();

  // Carz[index] and its scene object; null when out of range or empty.
  [[nodiscard]] Car* CarAt(int index) const;
  [[nodiscard]] platform::GameObject* CarObjectAt(int index) const;
  [[nodiscard]] bool LightsAreOn() const noexcept { return LightsOn; }

  // The car that the level number picks outside career mode; -1 keeps the scene's choice.
  [[nodiscard]] static int CarForLevel(int levelNumber) noexcept;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void AimCamera(platform::GameObject& car);

  platform::Ref<VellVehicleCamera> CameraScript;  // the rig's chase camera
  bool LightsOn = false;
};

}  // namespace Prowler
