/*
 * Keeps the HUD bars current by polling. A mode change only stores the new mode; the next frame's
 * update reads the health that mode shows and writes it to the bars as a fraction. The damage
 * label runs apart from this, as a routine that spans several frames and returns the label to the
 * position recorded at start.
 */
#include "player/HealthManager.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/packages/HealthController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Tween.h"
#include "player/FTPSManager.h"
#include "vehicles/Car.h"
#include "vehicles/VehicleManager.h"

namespace Prowler {

namespace {

// A null from either lookup comes back as null, so the reference stays unset and the later bar
// code skips it.
platform::Image* ImageOnChild(const platform::Transform& parent, int index) {
  platform::Transform* child = parent.GetChild(index);
  return child ? child->gameObject().GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void HealthManager::Register(platform::Registry& r) {
  r.Component<HealthManager>("Prowler::HealthManager")
      .Field("PlayerHealth", &HealthManager::PlayerHealth)
      .Field("TPS", &HealthManager::TPS)
      .Field("PCAR", &HealthManager::PCAR)
      .Field("vm", &HealthManager::vm)
      .Field("PlayerMode", &HealthManager::PlayerMode)
      .Field("HealthBarIMG", &HealthManager::HealthBarIMG)
      .Field("SheildBarIMG", &HealthManager::SheildBarIMG)
      .Field("SheildBarBG", &HealthManager::SheildBarBG)
      .Field("maxCarHealth", &HealthManager::maxCarHealth)
      .Field("maxFPSHealth", &HealthManager::maxFPSHealth)
      .Field("maxTPSHealth", &HealthManager::maxTPSHealth)
      .Field("maxCarSheild", &HealthManager::maxCarSheild)
      .Field("HealthinitPos", &HealthManager::HealthinitPos)
      .Method("SwitchHealthMode", &HealthManager::SwitchHealthMode)
      .Method("ShowHealth", &HealthManager::ShowHealth)
      .Method("ShowPlayerHealthTextHandler", &HealthManager::ShowPlayerHealthTextHandler);
}

void HealthManager::OnEnable() {
  // The handler captures this component's raw pointer and is filed under the same pointer, which
  // is how UnsubscribeAll finds it again.
  FTPSManager::OnModeChange.Subscribe(this, [this](CharacterMode mode) { SwitchHealthMode(mode); });
}

void HealthManager::OnDisable() { FTPSManager::OnModeChange.UnsubscribeAll(this); }

// Removes the handler at destruction too, so that the event cannot keep a pointer to a component
// that is gone.
void HealthManager::OnDestroy() { FTPSManager::OnModeChange.UnsubscribeAll(this); }

void HealthManager::Start() {
  // References set in the scene win; otherwise the order of the children matters, health first and
  // shield second.
  if (!HealthBarIMG) HealthBarIMG = ImageOnChild(transform(), 0);
  if (!SheildBarIMG) SheildBarIMG = ImageOnChild(transform(), 1);
  if (!TPS) TPS = platform::HealthController::Find();
  if (TPS) maxTPSHealth = TPS->currentHealth;
  // Must be read before the label's first flight, because the routine moves the label and later
  // puts it back here.
  if (PlayerHealth) HealthinitPos = PlayerHealth->transform().position();
}

void HealthManager::Update() { ShowHealth(); }

void HealthManager::SwitchHealthMode(CharacterMode mode) { PlayerMode = mode; }

void HealthManager::ShowHealth() {
  switch (PlayerMode) {
    case CharacterMode::TPS:
      SetShieldShown(false);
      // The check on the maximum avoids a division by zero; 30 of 120 fills the bar to 0.25.
      if (HealthBarIMG && TPS && TPS->maxHealth > 0.0f)
        HealthBarIMG->SetFillAmount(TPS->currentHealth / TPS->maxHealth);
      break;
    case CharacterMode::FPS: SetShieldShown(false); break;
    case CharacterMode::PCAR:
      // Fetched again each frame, so a change of the selected car shows at once; without a manager
      // the car already set is kept.
      if (vm) PCAR = vm->CarAt(vm->SelectedCar);
      SetShieldShown(true);
      if (!PCAR) break;
      if (HealthBarIMG && maxCarHealth > 0.0f) HealthBarIMG->SetFillAmount(PCAR->Health / maxCarHealth);
      if (SheildBarIMG && maxCarSheild > 0.0f) SheildBarIMG->SetFillAmount(PCAR->sheild / maxCarSheild);
      break;
    case CharacterMode::Default: break;
  }
}

void HealthManager::SetShieldShown(bool shown) {
  if (SheildBarIMG) SheildBarIMG->gameObject().SetActive(shown);
  if (SheildBarBG) SheildBarBG->gameObject().SetActive(shown);
}

void HealthManager::ShowPlayerHealthTextHandler(float val) {
  if (!PlayerHealth) return;
  if (auto* label = PlayerHealth->GetComponent<platform::Label>()) label->text = fmt::format("Health -{}", val);
  // The text is set even when this object is inactive, but the flight is started only on an active
  // one.
  if (gameObject().activeInHierarchy()) StartRoutine(ShowPlayerHealthText());
}

platform::Routine HealthManager::ShowPlayerHealthText() {
  platform::Ref<platform::GameObject> label = PlayerHealth;
  label->SetActive(true);
  // Stops the flight of an earlier hit, so that two moves do not pull the label at once.
  platform::Tween::Cancel(*label);
  if (HealthBarIMG) platform::Tween::Move(*label, HealthBarIMG->transform().position(), kLabelFlight);
  // The flight is not awaited, so this second counts from its start.
  co_await platform::WaitSeconds(kLabelShown);
  // The label may have been destroyed during the wait.
  if (!label) co_return;
  label->SetActive(false);
  platform::Tween::Move(*label, HealthinitPos, 0.0f);
}

}  // namespace Prowler
