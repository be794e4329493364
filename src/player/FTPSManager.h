#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

class Car;
class GameManager;
class VehicleManager;

// The character mode manager (one per mission scene, on the object tagged "ControllerManager"):
// whether the player is on foot (third-person hero or first-person view) or at the wheel of the
// selected car. A selection fades the screen, tells every subscriber of OnModeChange, moves the
// hero in or out of the car, switches the third-person camera and starts or ends the ride through
// the vehicle manager.
//
// A missing car, get-in point, camera or hero is a fault of the scene: the steps that need it are
// skipped without a report. A spawn point left unset when the level places the player is logged
// as an error and the hero stays where it is.
class FTPSManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  // Raised on every selection with the requested mode, before the hero and the car are moved.
  static platform::Event<CharacterMode> OnModeChange;

  CharacterMode Mode = CharacterMode::Default;  // current mode; the scene value is the one before the first selection
  platform::Ref<platform::GameObject> TPS;      // the on-foot hero; the object tagged "Player" when left unset
  platform::Ref<platform::GameObject> FPSCam;   // the first-person camera
  platform::Ref<platform::GameObject> TPSCam;   // the third-person camera rig
  platform::Ref<platform::GameObject> PlayerSpwanPoint;  // where the hero is put on foot; written by the level
  platform::Ref<platform::GameObject> CarSpwarnPoint;    // where the selected car is put; written by the level
  platform::Ref<VehicleManager> CarManager;     // owner of the player's cars
  CharacterMode PrevMode = CharacterMode::Default;  // mode before the last selection
  platform::Ref<GameManager> GManager;          // the object named "GameManager", found when the level starts

  static constexpr float kFadeSeconds = 4.0f;  // screen fade started by every selection

  void SelectMode(CharacterMode mode);
  // "FPS" and "TPS" (exact, case-sensitive) select those modes; any other text selects PCAR.
  void ChangeCharacterMode(const std::string& mode);
  // Ends the ride and returns to the mode before the car.
  void GetOutOFCarMode();
  // Puts the hero at PlayerSpwanPoint (position and rotation).
  void SetPlayers();
  // Called by the level once it has written both spawn points.
  void SetPlayerToSpawnPoints();
  // Zeroes the virtual axes "Horizontal" and "Vertical" and releases the virtual button "Fire", so
  // that no stick deflection or held fire carries over into the next mode.
  void ReleaseJoyStickAxis();
  // Bound to a scene button; it leaves the car as it is.
  void ResetCar();

 protected:
  void Start() override;

 private:
  // The selection steps that depend on the requested mode.
  void EnterCar();
  void EnterFirstPerson();
  void EnterThirdPerson();

  [[nodiscard]] platform::GameObject* Hero();
  [[nodiscard]] Car* SelectedCar() const;
  [[nodiscard]] platform::GameObject* SelectedCarObject() const;
  void EndRide();
  void DetachHero();
  void ShowHero(bool shown);
  void StartFade();
};

}  // namespace Prowler
