/*
 * Keeps the stored control scheme and the three choice buttons in step. Both the start of the
 * screen and a button press end in ChooseScheme, which writes the preference and then derives
 * every button's state from the same code.
 */
#include "ui/Settings.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"

namespace myManager {

namespace {

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

platform::Ref<Settings> Settings::Instance;

void Settings::Register(platform::Registry& r) {
  r.Component<Settings>("myManager::Settings")
      .Field("s", &Settings::s)
      .Field("b", &Settings::b)
      .Field("t", &Settings::t)
      .Method("ChangeControlls", &Settings::ChangeControlls)
      .Static("Instance", &Settings::Instance);
}

void Settings::ResetStatics() { Instance.Reset(); }

void Settings::Awake() { Instance = this; }

void Settings::Start() {
  // ChooseScheme writes back what was read, so a first start stores the default "b". Going there
  // directly also keeps the restore silent, as the click belongs to ChangeControlls.
  ChooseScheme(platform::Engine::Instance().prefs().GetString(Prowler::GameConstants::SelectedControlPref,
                                                              std::string(kDefaultScheme)));
}

void Settings::ChangeControlls(const std::string& control) {
  PlayClick();
  ChooseScheme(control);
}

void Settings::PlayClick() {
  if (auto* click = transform().root().gameObject().GetComponent<platform::AudioSource>()) click->Play();
}

void Settings::ChooseScheme(const std::string& control) {
  platform::Engine::Instance().prefs().SetString(Prowler::GameConstants::SelectedControlPref, control);
  SetInteractable(s, control != "s");
  SetInteractable(b, control != "b");
  // Tested against the other two codes, not "t", so an unknown code still marks tilt as chosen and
  // exactly one button is non-interactive.
  SetInteractable(t, control == "s" || control == "b");
}

}  // namespace myManager
