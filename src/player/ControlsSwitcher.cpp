/*
 * Drives a panel of choice buttons from two stored flags. The flags are read afresh whenever the
 * panel is enabled, and CheckControls only ever opens a choice: no branch in it locks one again.
 * Marking the current choice is a separate step that goes through Btns by object name.
 */
#include "player/ControlsSwitcher.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

namespace Prowler {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void MakeInteractable(const platform::Ref<platform::GameObject>& object) {
  if (!object) return;
  if (platform::Button* button = object->GetComponent<platform::Button>()) button->interactable = true;
}

}  // namespace

platform::Ref<ControlsSwitcher> ControlsSwitcher::Instance;

void ControlsSwitcher::Register(platform::Registry& r) {
  r.Component<ControlsSwitcher>("Prowler::ControlsSwitcher")
      .Field("t", &ControlsSwitcher::t)
      .Field("b", &ControlsSwitcher::b)
      .Field("Tilt_lock", &ControlsSwitcher::Tilt_lock)
      .Field("Button_lock", &ControlsSwitcher::Button_lock)
      .Field("Btns", &ControlsSwitcher::Btns)
      .Method("OpenControls", &ControlsSwitcher::OpenControls)
      .Method("CheckControls", &ControlsSwitcher::CheckControls)
      .Method("Control_Pressed", &ControlsSwitcher::Control_Pressed)
      .Static("Instance", &ControlsSwitcher::Instance);
}

void ControlsSwitcher::ResetStatics() { Instance.Reset(); }

// A panel that wakes later replaces the one stored before it.
void ControlsSwitcher::Awake() { Instance = this; }

void ControlsSwitcher::OnEnable() { CheckControls(); }

void ControlsSwitcher::OpenControls(int val) { platform::Time::SetTimeScale(val == 0 ? 0.0f : 1.0f); }

void ControlsSwitcher::CheckControls() {
  const platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  // A flag that was never stored reads as 0, and any value but 1 leaves the choice and its lock as
  // they are.
  if (prefs.GetInt(kTiltPref, 0) == 1) {
    SetShown(Tilt_lock, false);
    MakeInteractable(t);
  }
  if (prefs.GetInt(kButtonsPref, 0) == 1) {
    MakeInteractable(b);
    SetShown(Button_lock, false);
  }
  platform::Debug::Log("******....Checking controlsssssss.....");
}

void ControlsSwitcher::Control_Pressed(const std::string& val) {
  // With buttons named A, B and C, val "B" sets true, false, true; a val that matches no name
  // makes them all interactable.
  for (const platform::Ref<platform::Button>& button : Btns)
    if (button) button->interactable = button->gameObject().name() != val;
}

}  // namespace Prowler
