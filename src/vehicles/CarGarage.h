#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "vehicles/GarageRecords.h"

namespace platform {
class AudioSource;
class Button;
class Registry;
}  // namespace platform

namespace Prowler {

class Car;
class GaradgeCam;

// The garage: shows the player's cars one at a time, buys cars, upgrade steps, light bars and
// tyre sets with cash (each purchase stored at once through the car), mounts items, and starts
// career mode with the shown car.
class CarGarage : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<CarGarage> Instance;  // the garage of the loaded scene

  std::vector<platform::Ref<Car>> PoliceCarz;  // in the order of the missions' vehicle manager
  std::vector<CarPoints> PoliceCarPoints;      // scene data, not read
  int currentCar = 0;                          // index of the shown car
  platform::Ref<GaradgeCam> cam;
  platform::Ref<platform::AudioSource> ButtonSound;
  platform::Ref<platform::AudioSource> UpgradeSound;
  UpgradeUIElements AccelrationUI;
  UpgradeUIElements TopSpeedUI;
  UpgradeUIElements BrakeForceUI;
  UpgradeUIElements SheildUI;
  platform::Ref<platform::Label> CoinsText;  // written by the coin counter, not here
  platform::Ref<platform::GameObject> SpecsPanel;
  platform::Ref<platform::GameObject> UpgradeCategoriesPanel;  // tyre / light tabs, for owned cars
  platform::Ref<platform::GameObject> WheelUpgradePanel;
  platform::Ref<platform::GameObject> LightUpgradePanel;
  PanelUI TyrePanelUI;
  PanelUI LightPanelUI;
  platform::Ref<platform::GameObject> OutOFCashDLG;
  platform::Ref<platform::GameObject> LockedDLG;
  std::vector<platform::Ref<platform::GameObject>> GarageNavigationButtons;  // hidden while an item panel is open
  platform::Ref<platform::GameObject> BackToGarageButton;
  platform::Ref<platform::GameObject> BuyCarButton;      // its child label shows the price
  platform::Ref<platform::GameObject> UpdateSpecsButton;  // its child label shows the price
  platform::Ref<platform::GameObject> BuyItemButton;      // its child label shows the item price
  platform::Ref<platform::GameObject> EquipItemButton;
  platform::Ref<platform::Button> TyreCategoryButton;
  platform::Ref<platform::Button> LightCategoryButton;
  platform::Ref<platform::GameObject> BackToOrbitButton;
  platform::Ref<platform::GameObject> LockIMG;  // lock badge of a locked car; optional

  static constexpr float kNoticeSeconds = 5.0f;

  void NextCar();
  void PrevCar();
  void BuyCar_ButtonClick();
  void UpgradeCar_ButtonClick();
  // "wheel" opens the tyre panel; any other text the light panel.
  void ShowItem_ButtonClick(const std::string& type);
  void ShowTyre(int index);
  void ShowLight(int index);
  void BuyItem_ButtonClick();
  void EquipItem();
  void BackToOrbitView_ButtonClick();
  void ShowTyrePanel();
  void ShowLightPanel();
  void HideItemPanel();
  void SetCamToTyre();
  void SetCamToLights();
  void SetCamToBody();
  void SetCamToOrbit();
  // Starts career mode with the shown car through the scene switcher on `sceneManager`.
  void Play_ButtonClick(platform::Ref<platform::GameObject> sceneManager);

  [[nodiscard]] int SelectedTyre() const noexcept { return selectedTyreIndex; }
  [[nodiscard]] int SelectedLight() const noexcept { return selectedLightIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] Car* ShownCar() const;
  void UnlockAllCarsWhenEarned();
  void ShowCurrentCar();
  void HideCar(Car& car);
  void RefreshSpecs(const Car& car);
  void RefreshItemBadges(const Car& car);
  void SelectOwnedCar();
  // Takes `price` from the cash; false (and the out-of-cash notice) when the cash is short.
  bool Pay(int price);
  void BuyTyre(int index);
  void BuyLight(int index);
  [[nodiscard]] bool TyrePanelOpen() const;
  void ShowNotice(const platform::Ref<platform::GameObject>& notice);
  platform::Routine HideAfter(platform::Ref<platform::GameObject> notice, float seconds);

  bool OneTimeOnly = true;  // the per-frame unlock check has not run yet
  int selectedTyreIndex = 0;
  int selectedLightIndex = 0;
};

}  // namespace Prowler
