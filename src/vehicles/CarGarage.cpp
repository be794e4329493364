/*
 * Drives the garage screen: browsing cars, buying and upgrading them, previewing and mounting
 * tyres and light bars, and starting the career with the chosen car. The shared cursor is
 * currentCar, which ShownCar turns into a car or null. Purchases go through Pay, change the car,
 * save it and then redraw with ShowCurrentCar. That order matters, because ShowCurrentCar reloads
 * the car from the store and would discard a change not yet saved. The selected tyre and light
 * indices are previews until EquipItem copies one into the car.
 */
#include "vehicles/CarGarage.h"

#include <algorithm>
#include <cmath>

#include "flow/SceneSwitcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"
#include "vehicles/Car.h"
#include "vehicles/GaradgeCam.h"
#include "vehicles/PolicCarLights.h"

namespace Prowler {

namespace {

constexpr std::string_view kWheelItems = "wheel";

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Play(const platform::Ref<platform::AudioSource>& sound) {
  if (sound) sound->Play();
}

// The label on the button's object or below it.
void SetButtonLabel(const platform::Ref<platform::GameObject>& button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<platform::Label>(true)) label->text = text;
}

std::string PriceText(int price) { return std::to_string(price) + " $"; }

// A value as a score out of 10 of its maximum, rounded up ("+8" for 200 of 250).
std::string ScoreText(float value, float maximum) {
  // Rounding up means that a small positive value still scores 1, and that 201 of 250 gives 8.04
  // and so "+9".
  const double score = std::ceil(static_cast<double>(value) * 10.0 / static_cast<double>(maximum));
  return "+" + std::to_string(static_cast<int>(score));
}

void SetFill(const platform::Ref<platform::Image>& bar, float value, float maximum) {
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  if (bar) bar->SetFillAmount(maximum > 0.0f ? value / maximum : 0.0f);
}

void ShowNextStep(const UpgradeUIElements& row, bool shown) {
  if (row.nextValText) row.nextValText->gameObject().SetActive(shown);
  if (row.nextValIMG) row.nextValIMG->gameObject().SetActive(shown);
}

void FillNextStep(const UpgradeUIElements& row, float value, float maximum) {
  SetFill(row.nextValIMG, value, maximum);
  if (row.nextValText) row.nextValText->text = ScoreText(value, maximum);
}

template <class T>
const T* At(const std::vector<T>& items, int index) {
  // The result points into the vector, so it must be used before the vector changes. Callers use
  // the null for an index outside the list as their test for a missing badge or for the end of the
  // upgrade ladder.
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

void SetButtonsInteractable(const PanelUI& panel, int except) {
  // The button at the index except is disabled, which marks the item on view; -1 matches no index
  // and enables them all.
  for (int i = 0; i < static_cast<int>(panel.ItemButtons.size()); ++i)
    if (const auto& image = panel.ItemButtons[static_cast<std::size_t>(i)])
      if (auto* button = image->GetComponent<platform::Button>()) button->interactable = i != except;
}

// Lock and mounted badges of a panel's items; buttons past the car's items are hidden.
void ShowBadges(const PanelUI& panel, int itemCount, int mounted, auto isLocked) {
  // With six buttons and a car that has four items, buttons 4 and 5 are hidden and their badges
  // are left alone. The predicate isLocked is called only for indices below itemCount, so callers
  // may index their item list with it directly.
  for (int j = 0; j < static_cast<int>(panel.ItemButtons.size()); ++j) {
    const bool exists = j < itemCount;
    if (const auto& image = panel.ItemButtons[static_cast<std::size_t>(j)]) image->gameObject().SetActive(exists);
    if (!exists) continue;
    const bool locked = isLocked(j);
    // The badge lists may be shorter than the button list; At then gives null and that badge is
    // skipped.
    if (const auto* lock = At(panel.LockIMG, j)) SetShown(*lock, locked);
    // A locked item shows no mounted badge even if the stored index names it.
    if (const auto* mountedBadge = At(panel.EquipedIMG, j)) SetShown(*mountedBadge, !locked && j == mounted);
  }
}

}  // namespace

platform::Ref<CarGarage> CarGarage::Instance;

void CarGarage::Register(platform::Registry& r) {
  RegisterGarageRecords(r);
  r.Component<CarGarage>("Prowler::CarGarage")
      .Field("PoliceCarz", &CarGarage::PoliceCarz)
      .Field("PoliceCarPoints", &CarGarage::PoliceCarPoints)
      .Field("currentCar", &CarGarage::currentCar)
      .Field("cam", &CarGarage::cam)
      .Field("ButtonSound", &CarGarage::ButtonSound)
      .Field("UpgradeSound", &CarGarage::UpgradeSound)
      .Field("AccelrationUI", &CarGarage::AccelrationUI)
      .Field("TopSpeedUI", &CarGarage::TopSpeedUI)
      .Field("BrakeForceUI", &CarGarage::BrakeForceUI)
      .Field("SheildUI", &CarGarage::SheildUI)
      .Field("CoinsText", &CarGarage::CoinsText)
      .Field("SpecsPanel", &CarGarage::SpecsPanel)
      .Field("UpgradeCategoriesPanel", &CarGarage::UpgradeCategoriesPanel)
      .Field("WheelUpgradePanel", &CarGarage::WheelUpgradePanel)
      .Field("LightUpgradePanel", &CarGarage::LightUpgradePanel)
      .Field("TyrePanelUI", &CarGarage::TyrePanelUI)
      .Field("LightPanelUI", &CarGarage::LightPanelUI)
      .Field("OutOFCashDLG", &CarGarage::OutOFCashDLG)
      .Field("LockedDLG", &CarGarage::LockedDLG)
      .Field("GarageNavigationButtons", &CarGarage::GarageNavigationButtons)
      .Field("BackToGarageButton", &CarGarage::BackToGarageButton)
      .Field("BuyCarButton", &CarGarage::BuyCarButton)
      .Field("UpdateSpecsButton", &CarGarage::UpdateSpecsButton)
      .Field("BuyItemButton", &CarGarage::BuyItemButton)
      .Field("EquipItemButton", &CarGarage::EquipItemButton)
      .Field("TyreCategoryButton", &CarGarage::TyreCategoryButton)
      .Field("LightCategoryButton", &CarGarage::LightCategoryButton)
      .Field("BackToOrbitButton", &CarGarage::BackToOrbitButton)
      .Field("LockIMG", &CarGarage::LockIMG)
      .Field("selectedTyreIndex", &CarGarage::selectedTyreIndex)
      .Field("selectedLightIndex", &CarGarage::selectedLightIndex)
      .Static("Instance", &CarGarage::Instance)
      .Method("NextCar", &CarGarage::NextCar)
      .Method("PrevCar", &CarGarage::PrevCar)
      .Method("BuyCar_ButtonClick", &CarGarage::BuyCar_ButtonClick)
      .Method("UpgradeCar_ButtonClick", &CarGarage::UpgradeCar_ButtonClick)
      .Method("ShowItem_ButtonClick", &CarGarage::ShowItem_ButtonClick)
      .Method("ShowTyre", &CarGarage::ShowTyre)
      .Method("ShowLight", &CarGarage::ShowLight)
      .Method("BuyItem_ButtonClick", &CarGarage::BuyItem_ButtonClick)
      .Method("EquipItem", &CarGarage::EquipItem)
      .Method("BackToOrbitView_ButtonClick", &CarGarage::BackToOrbitView_ButtonClick)
      .Method("ShowTyrePanel", &CarGarage::ShowTyrePanel)
      .Method("ShowLightPanel", &CarGarage::ShowLightPanel)
      .Method("HideItemPanel", &CarGarage::HideItemPanel)
      .Method("SetCamToTyre", &CarGarage::SetCamToTyre)
      .Method("SetCamToLights", &CarGarage::SetCamToLights)
      .Method("SetCamToBody", &CarGarage::SetCamToBody)
      .Method("SetCamToOrbit", &CarGarage::SetCamToOrbit)
      .Method("Play_ButtonClick", &CarGarage::Play_ButtonClick);
}

void CarGarage::ResetStatics() { Instance.Reset(); }

void CarGarage::Awake() {
  Instance = this;
  const platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  // Without a stored choice the static keeps its present value. The index is not checked here;
  // ShowCurrentCar clamps it before a car is shown.
  GameConstants::SELECTED_CAR = prefs.GetInt(GameConstants::SelectedCarPref, GameConstants::SELECTED_CAR);
  currentCar = GameConstants::SELECTED_CAR;
  UnlockAllCarsWhenEarned();
}

void CarGarage::Start() {
  SetShown(BackToOrbitButton, false);
  // Every car is hidden first, so that ShowCurrentCar leaves just the current one visible.
  for (const auto& car : PoliceCarz)
    if (car) car->gameObject().SetActive(false);
  SetShown(WheelUpgradePanel, false);
  SetShown(LightUpgradePanel, false);
  SetShown(BuyItemButton, false);
  SetShown(EquipItemButton, false);
  SetShown(OutOFCashDLG, false);
  SetShown(LockedDLG, false);
  ShowCurrentCar();
}

// The story unlocks every car once it is far enough; the key is checked once more per visit.
void CarGarage::Update() {
  // The key is tested each frame until it turns up; the flag is then cleared, so the loading and
  // saving of all cars is not repeated every frame.
  if (!OneTimeOnly || !platform::Engine::Instance().prefs().HasKey(GameConstants::UnlockCarzPref)) return;
  OneTimeOnly = false;
  UnlockAllCarsWhenEarned();
}

void CarGarage::UnlockAllCarsWhenEarned() {
  SetShown(LockIMG, false);
  if (!platform::Engine::Instance().prefs().HasKey(GameConstants::UnlockCarzPref)) return;
  // The stored upgrades, shield, tyres and lights are read first, so that only the status changes.
  for (const auto& car : PoliceCarz) {
    if (!car) continue;
    car->LoadCar();
    car->Status = CarStatus::Unlocked;
    // The new status has to reach the store, because ShowCurrentCar reads it back from there.
    car->SaveCar();
  }
}

Car* CarGarage::ShownCar() const {
  const auto* car = At(PoliceCarz, currentCar);
  return car ? car->Get() : nullptr;
}

void CarGarage::ShowCurrentCar() {
  if (PoliceCarz.empty()) return;
  // The stored index may not fit the list: with five cars, 7 becomes 4 and -1 becomes 0. An empty
  // list has to be turned away first, since clamp requires a lower bound no greater than the upper
  // one.
  currentCar = std::clamp(currentCar, 0, static_cast<int>(PoliceCarz.size()) - 1);
  Car* car = ShownCar();
  if (!car) return;
  car->gameObject().SetActive(true);
  // Loading comes before the refresh calls, which read the status, upgrade level and item states
  // from the car. It also replaces anything changed in memory but not saved.
  car->LoadCar();
  car->ShowLights();
  RefreshSpecs(*car);
  RefreshItemBadges(*car);
}

void CarGarage::HideCar(Car& car) {
  car.HideLights();
  car.gameObject().SetActive(false);
}

void CarGarage::RefreshSpecs(const Car& car) {
  const CarSpecs& specs = car.CurrentCarSpecs;
  // A level outside the ladder leaves the four current bars as they were.
  if (const UpgradeLevel* now = At(specs.Upgrades, specs.CurrentUpgradeLevel)) {
    SetFill(AccelrationUI.currentValIMG, now->Accelration, GameConstants::MAX_ACCELRATION);
    SetFill(TopSpeedUI.currentValIMG, now->TopSpeed, GameConstants::MAX_TOPSPEED);
    SetFill(BrakeForceUI.currentValIMG, now->BrakeForce, GameConstants::MAX_BRAKEFORCE);
    SetFill(SheildUI.currentValIMG, now->Sheild, GameConstants::MAX_SHEILD);
  }
  const UpgradeUIElements* rows[] = {&AccelrationUI, &TopSpeedUI, &BrakeForceUI, &SheildUI};
  if (car.Status == CarStatus::Locked) {
    for (const UpgradeUIElements* row : rows) ShowNextStep(*row, false);
    SetShown(BuyCarButton, true);
    SetButtonLabel(BuyCarButton, PriceText(car.CarPrice));
    SetShown(UpdateSpecsButton, false);
    SetShown(LockIMG, true);
    SetShown(UpgradeCategoriesPanel, false);
    // Closes an item panel still open from before and hides its buy and equip buttons, since a
    // locked car offers only its own purchase.
    HideItemPanel();
    return;
  }
  SetShown(LockIMG, false);
  SetShown(BuyCarButton, false);
  SetShown(UpgradeCategoriesPanel, true);
  // With three steps, level 1 finds step 2, while level 2 looks for step 3 and gets null, which
  // hides the next values and the upgrade button.
  const UpgradeLevel* next = At(specs.Upgrades, specs.CurrentUpgradeLevel + 1);
  for (const UpgradeUIElements* row : rows) ShowNextStep(*row, next != nullptr);
  SetShown(UpdateSpecsButton, next != nullptr);
  if (!next) return;
  FillNextStep(AccelrationUI, next->Accelration, GameConstants::MAX_ACCELRATION);
  FillNextStep(TopSpeedUI, next->TopSpeed, GameConstants::MAX_TOPSPEED);
  FillNextStep(BrakeForceUI, next->BrakeForce, GameConstants::MAX_BRAKEFORCE);
  FillNextStep(SheildUI, next->Sheild, GameConstants::MAX_SHEILD);
  SetButtonLabel(UpdateSpecsButton, PriceText(next->UpgradePrice));
}

void CarGarage::RefreshItemBadges(const Car& car) {
  const CarTyres& tyres = car.CarTyre;
  ShowBadges(TyrePanelUI, static_cast<int>(tyres.Tyres.size()), tyres.currentTyre, [&](int j) {
    return tyres.Tyres[static_cast<std::size_t>(j)].Status == PropStatus::Locked;
  });
  const CarLights& lights = car.CarLight;
  ShowBadges(LightPanelUI, static_cast<int>(lights.Lights.size()), lights.currentLight, [&](int j) {
    return lights.Lights[static_cast<std::size_t>(j)].Status == PropStatus::Locked;
  });
}

void CarGarage::NextCar() {
  Play(ButtonSound);
  if (PoliceCarz.empty()) return;
  // The old car is hidden before currentCar moves, because ShownCar follows that index.
  if (Car* car = ShownCar()) HideCar(*car);
  // With five cars, 4 wraps to 0.
  currentCar = currentCar + 1 >= static_cast<int>(PoliceCarz.size()) ? 0 : currentCar + 1;
  ShowCurrentCar();
  // Called after the index has moved, so that the camera takes the new car as its target.
  SetCamToOrbit();
  // Comes after ShowCurrentCar, whose reload brings in the status that decides whether this car
  // counts as owned.
  SelectOwnedCar();
}

void CarGarage::PrevCar() {
  Play(ButtonSound);
  if (PoliceCarz.empty()) return;
  if (Car* car = ShownCar()) HideCar(*car);
  // With five cars, 0 wraps to 4.
  currentCar = currentCar <= 0 ? static_cast<int>(PoliceCarz.size()) - 1 : currentCar - 1;
  ShowCurrentCar();
  SetCamToOrbit();
  SelectOwnedCar();
}

// Browsing onto an owned car makes it the selected car; a locked one keeps the previous choice.
void CarGarage::SelectOwnedCar() {
  const Car* car = ShownCar();
  if (!car || car->Status == CarStatus::Locked) return;
  // The static and the stored preference are changed together, so the running game and the next
  // start agree on the car.
  GameConstants::SELECTED_CAR = currentCar;
  platform::Engine::Instance().prefs().SetInt(GameConstants::SelectedCarPref, currentCar);
}

bool CarGarage::Pay(int price) {
  const int cash = GameConstants::GAME_CASH();
  // Cash equal to the price is enough: 500 for a price of 500 leaves 0. On a refusal the cash is
  // untouched and the notice is shown, so callers just return.
  if (cash < price) {
    ShowNotice(OutOFCashDLG);
    return false;
  }
  GameConstants::SetGAME_CASH(cash - price);
  return true;
}

void CarGarage::BuyCar_ButtonClick() {
  Play(ButtonSound);
  Car* car = ShownCar();
  // Pay stands last in the condition because it takes the money; a missing car must be ruled out
  // before that.
  if (!car || !Pay(car->CarPrice)) return;
  car->Status = CarStatus::Unlocked;
  car->SaveCar();
  // The new status is already set, so SelectOwnedCar accepts the car and it becomes the selected
  // one.
  SelectOwnedCar();
  ShowCurrentCar();
}

void CarGarage::UpgradeCar_ButtonClick() {
  Play(ButtonSound);
  Car* car = ShownCar();
  if (!car) return;
  // An empty result means there is no step to buy, and the test on it comes first so that nothing
  // is charged.
  const auto next = car->CurrentCarSpecs.getNextUpgradeValues();
  if (!next || !Pay(next->UpgradePrice)) return;
  // The level is saved before the redraw, which would otherwise load the old level again and lose
  // the paid step.
  ++car->CurrentCarSpecs.CurrentUpgradeLevel;
  car->SaveCar();
  ShowCurrentCar();
}

void CarGarage::ShowItem_ButtonClick(const std::string& type) {
  Play(ButtonSound);
  // Any text other than "wheel" opens the light bars. The button of the open category is disabled
  // and the other one enabled, so the player can switch straight across.
  const bool wheels = type == kWheelItems;
  if (TyreCategoryButton) TyreCategoryButton->interactable = !wheels;
  if (LightCategoryButton) LightCategoryButton->interactable = wheels;
  if (wheels) SetCamToTyre();
  else SetCamToLights();
  for (const auto& button : GarageNavigationButtons) SetShown(button, false);
  SetShown(BackToOrbitButton, true);
  if (wheels) ShowTyrePanel();
  else ShowLightPanel();
}

void CarGarage::ShowTyrePanel() {
  // One panel opens as the other closes; TyrePanelOpen relies on this to tell which kind of item a
  // purchase or a mounting is meant for.
  SetShown(WheelUpgradePanel, true);
  SetShown(LightUpgradePanel, false);
  // The selection may come from another car with more tyre sets, so its range is tested against
  // the car on show; outside it the label keeps its old text.
  if (Car* car = ShownCar(); car && selectedTyreIndex >= 0 && selectedTyreIndex < car->CarTyre.TotalTyre())
    SetButtonLabel(BuyItemButton, std::to_string(car->CarTyre.getCarTyreAtIndex(selectedTyreIndex).TyrePrice));
}

void CarGarage::ShowLightPanel() {
  SetShown(LightUpgradePanel, true);
  SetShown(WheelUpgradePanel, false);
  if (const Car* car = ShownCar())
    if (const Light* light = At(car->CarLight.Lights, selectedLightIndex))
      SetButtonLabel(BuyItemButton, std::to_string(light->LightPrice));
}

void CarGarage::HideItemPanel() {
  // No index equals -1, so every item button can be pressed again when a panel is next opened.
  SetButtonsInteractable(TyrePanelUI, -1);
  SetButtonsInteractable(LightPanelUI, -1);
  SetShown(WheelUpgradePanel, false);
  SetShown(LightUpgradePanel, false);
  if (TyreCategoryButton) TyreCategoryButton->interactable = true;
  if (LightCategoryButton) LightCategoryButton->interactable = true;
  SetShown(BuyItemButton, false);
  SetShown(EquipItemButton, false);
}

void CarGarage::ShowTyre(int index) {
  Play(ButtonSound);
  Car* car = ShownCar();
  if (!car || index < 0 || index >= car->CarTyre.TotalTyre()) return;
  SetButtonsInteractable(TyrePanelUI, index);
  // Only the selection changes here: the car's currentTyre stays as it is and nothing is saved, so
  // this is a preview.
  selectedTyreIndex = index;
  for (const Tyre& tyre : car->CarTyre.Tyres)
    if (platform::GameObject* holder = tyre.Holder()) holder->SetActive(false);
  const Tyre& tyre = car->CarTyre.getCarTyreAtIndex(index);
  if (platform::GameObject* holder = tyre.Holder()) holder->SetActive(true);
  SetButtonLabel(BuyItemButton, std::to_string(tyre.TyrePrice));
  const bool locked = tyre.Status == PropStatus::Locked;
  // A locked set offers the buy button, an owned but unmounted one the equip button, and the
  // mounted one neither.
  SetShown(EquipItemButton, !locked && index != car->CarTyre.currentTyre);
  SetShown(BuyItemButton, locked);
}

void CarGarage::ShowLight(int index) {
  Play(ButtonSound);
  Car* car = ShownCar();
  const Light* light = car ? At(car->CarLight.Lights, index) : nullptr;
  if (!light) return;
  SetButtonsInteractable(LightPanelUI, index);
  selectedLightIndex = index;
  for (const Light& bar : car->CarLight.Lights)
    if (bar.LightObj) bar.LightObj->gameObject().SetActive(false);
  // The bar in carLight may be the very one being previewed, so it is hidden before the chosen bar
  // is switched on, not after.
  if (car->carLight) car->carLight->gameObject().SetActive(false);
  if (PolicCarLights* bar = light->LightObj.Get()) {
    bar->gameObject().SetActive(true);
    bar->StartLights();
  }
  SetButtonLabel(BuyItemButton, std::to_string(light->LightPrice));
  const bool locked = light->Status == PropStatus::Locked;
  SetShown(EquipItemButton, !locked && index != car->CarLight.currentLight);
  SetShown(BuyItemButton, locked);
}

bool CarGarage::TyrePanelOpen() const {
  // With both panels open this gives false, and the buy and equip handlers then act on the light
  // bar.
  return WheelUpgradePanel && WheelUpgradePanel->activeSelf() && !(LightUpgradePanel && LightUpgradePanel->activeSelf());
}

void CarGarage::BuyItem_ButtonClick() {
  Play(UpgradeSound);
  if (TyrePanelOpen()) BuyTyre(selectedTyreIndex);
  else BuyLight(selectedLightIndex);
  ShowCurrentCar();
}

void CarGarage::BuyTyre(int index) {
  Car* car = ShownCar();
  if (!car || index < 0 || index >= car->CarTyre.TotalTyre()) return;
  Tyre& tyre = car->CarTyre.getCarTyreAtIndex(index);
  if (!Pay(tyre.TyrePrice)) return;
  tyre.Status = PropStatus::Unlocked;
  // The unlocked status is stored before ShowCurrentCar reloads the tyres. Buying does not mount
  // the set, so the equip button is offered below.
  car->SaveCar();
  ShowCurrentCar();
  SetShown(BuyItemButton, false);
  SetShown(EquipItemButton, true);
}

void CarGarage::BuyLight(int index) {
  Car* car = ShownCar();
  if (!car || index < 0 || index >= car->CarLight.TotalLights()) return;
  Light& light = car->CarLight.Lights[static_cast<std::size_t>(index)];
  if (!Pay(light.LightPrice)) return;
  light.Status = PropStatus::Unlocked;
  car->SaveCar();
  // Redraws the preview with the new status, which swaps the buy button for the equip button
  // unless this bar is already the mounted one.
  ShowLight(index);
  ShowCurrentCar();
  SetShown(BuyItemButton, false);
  SetShown(EquipItemButton, true);
}

void CarGarage::EquipItem() {
  Play(UpgradeSound);
  Car* car = ShownCar();
  if (!car) return;
  if (TyrePanelOpen()) {
    car->CarTyre.currentTyre = selectedTyreIndex;
    car->SaveCar();
  } else {
    // Set before ShowLight, which compares the index with currentLight and so hides the equip
    // button. The save follows before the reload in ShowCurrentCar, which would bring back the old
    // bar.
    car->CarLight.currentLight = selectedLightIndex;
    ShowLight(selectedLightIndex);
    car->SaveCar();
  }
  ShowCurrentCar();
  SetShown(EquipItemButton, false);
}

// Leaving the item panel also puts the mounted tyre set and light bar back on the car, so an item
// only previewed is not left showing as if it were mounted.
void CarGarage::BackToOrbitView_ButtonClick() {
  Play(ButtonSound);
  if (Car* car = ShownCar()) {
    // The selection goes back to the mounted items, so a panel opened later starts from what the
    // car really carries.
    selectedTyreIndex = car->CarTyre.currentTyre;
    selectedLightIndex = car->CarLight.currentLight;
    car->ResetTyres();
    car->ResetLights();
    car->ShowLights();
  }
  SetCamToOrbit();
  HideItemPanel();
  for (const auto& button : GarageNavigationButtons) SetShown(button, true);
  SetShown(BackToOrbitButton, false);
}

void CarGarage::SetCamToTyre() {
  // The target is left alone in this mode and in the light mode; SetCamToBody and SetCamToOrbit
  // are the ones that point the camera at the shown car.
  if (cam) cam->mode = GaradgeCam::Mode::FixedAtTyre;
}

void CarGarage::SetCamToLights() {
  if (cam) cam->mode = GaradgeCam::Mode::FixedAtLight;
}

void CarGarage::SetCamToBody() {
  if (!cam) return;
  cam->mode = GaradgeCam::Mode::SmoothFollow;
  if (Car* car = ShownCar()) cam->target = &car->gameObject();
}

void CarGarage::SetCamToOrbit() {
  if (!cam) return;
  cam->mode = GaradgeCam::Mode::MouseOrbit;
  if (Car* car = ShownCar()) cam->target = &car->gameObject();
}

void CarGarage::Play_ButtonClick(platform::Ref<platform::GameObject> sceneManager) {
  const Car* car = ShownCar();
  if (!car || car->Status == CarStatus::Locked) {
    ShowNotice(LockedDLG);
    return;
  }
  // The choice is stored before the scene is switched, and it is kept even when no scene manager
  // is passed.
  GameConstants::SELECTED_CAR = currentCar;
  platform::Engine::Instance().prefs().SetInt(GameConstants::SelectedCarPref, currentCar);
  if (!sceneManager) return;
  if (auto* switcher = sceneManager->GetComponent<SceneSwitcher>()) switcher->SelectScene(SceneName::CareerMode);
}

void CarGarage::ShowNotice(const platform::Ref<platform::GameObject>& notice) {
  if (!notice) return;
  notice->SetActive(true);
  StartRoutine(HideAfter(notice, kNoticeSeconds));
}

// The reference is taken by value so that the coroutine holds its own copy during the wait; a
// reference parameter could dangle once the caller has returned.
platform::Routine CarGarage::HideAfter(platform::Ref<platform::GameObject> notice, float seconds) {
  co_await platform::WaitSeconds(seconds);
  SetShown(notice, false);
}

}  // namespace Prowler
