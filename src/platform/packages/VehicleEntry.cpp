/*
 * Keeps at most one click listener, on the Button of the current getInButton object, and turns a
 * click into hiding that button and raising onGetIn. Enabling and showing both go through
 * Listen(), so a replaced button is picked up then.
 */
#include "platform/packages/VehicleEntry.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

namespace platform {

void VehicleEntry::Register(Registry& registry) {
  registry.Component<VehicleEntry>("VehicleEntry")
      .Field("getInButton", &VehicleEntry::getInButton)
      .Field("onGetIn", &VehicleEntry::onGetIn)
      .Method("ShowGetInButton", &VehicleEntry::ShowGetInButton)
      .Method("HideGetInButton", &VehicleEntry::HideGetInButton)
      .Method("GetIn", &VehicleEntry::GetIn);
}

void VehicleEntry::OnEnable() { Listen(); }

void VehicleEntry::OnDisable() { StopListening(); }

void VehicleEntry::Listen() {
  Button* button = getInButton ? getInButton->GetComponent<Button>() : nullptr;
  // Already listening to this button, or there is none and none was listened to: adding again
  // would run GetIn() twice per click.
  if (button == listenedButton_.Get()) return;
  StopListening();
  if (!button || !isActiveAndEnabled()) return;
  clickListener_ = button->onClick.AddListener([this] { GetIn(); });
  listenedButton_ = button;
}

void VehicleEntry::StopListening() {
  if (Button* button = listenedButton_.Get()) button->onClick.RemoveListener(clickListener_);
  // clickListener_ has a meaning only while this reference is set.
  listenedButton_.Reset();
}

void VehicleEntry::ShowGetInButton() {
  Listen();
  SetButtonShown(true);
}

void VehicleEntry::HideGetInButton() { SetButtonShown(false); }

void VehicleEntry::GetIn() {
  if (!getInButton || !getInButton->activeInHierarchy()) return;
  // Hidden before the hook runs, so a nested GetIn() does nothing and a listener that shows the
  // button again has the last word.
  HideGetInButton();
  onGetIn.Invoke();
}

void VehicleEntry::SetButtonShown(bool shown) {
  if (getInButton) getInButton->SetActive(shown);
}

}  // namespace platform
