#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "state/SharedEnums.h"

namespace platform {
class HealthController;
class Image;
class Registry;
}  // namespace platform

namespace Prowler {

class Car;
class VehicleManager;

// The mission HUD's health display: one bar for the hero on foot, a health and a shield bar for
// the car at the wheel, following the character mode while shown; and a floating "Health -" label
// that flies to the health bar when the hero is hurt.
class HealthManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> PlayerHealth;  // floating damage label, with a Label
  platform::Ref<platform::HealthController> TPS;     // the hero's health
  platform::Ref<Car> PCAR;                           // the car shown; refreshed every frame at the wheel
  platform::Ref<VehicleManager> vm;
  CharacterMode PlayerMode = CharacterMode::TPS;
  platform::Ref<platform::Image> HealthBarIMG;  // defaults to the image on the first child
  platform::Ref<platform::Image> SheildBarIMG;  // defaults to the image on the second child
  platform::Ref<platform::Image> SheildBarBG;
  float maxCarHealth = 100.0f;
  float maxFPSHealth = 100.0f;
  float maxTPSHealth = 100.0f;  // the hero's health when the level starts
  float maxCarSheild = 100.0f;
  glm::vec3 HealthinitPos{0.0f};  // resting position of the floating label

  static constexpr float kLabelFlight = 1.0f;  // s the label takes to reach the bar
  static constexpr float kLabelShown = 1.0f;   // s it stays there

  void SwitchHealthMode(CharacterMode mode);
  // Refreshes the bars of PlayerMode.
  void ShowHealth();
  // Shows "Health -" and the amount on the floating label, then flies it to the health bar.
  void ShowPlayerHealthTextHandler(float val);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void SetShieldShown(bool shown);
  platform::Routine ShowPlayerHealthText();
};

}  // namespace Prowler
