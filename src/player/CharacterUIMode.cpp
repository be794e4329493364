/*
 * Turns a character mode into the set of on-screen objects that are active. Mode changes arrive
 * through a static event, followed only while the component is enabled, and run ChangeUI; the
 * car-button methods are separate requests that touch just the get-in and get-out buttons. Both
 * paths read DemoMissionPlaying at the moment of the call, so a change of that flag alters nothing
 * on screen until the next call.
 */
#include "player/CharacterUIMode.h"

#include <array>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "player/FTPSManager.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Falls back to the mode's number when the enum or the value has no registered name, so the log
// line in ChangeUI still identifies the mode.
std::string ModeName(CharacterMode mode) {
  const platform::EnumInfo* info = platform::Engine::Instance().registry().FindEnum(typeid(CharacterMode));
  const std::string* name = info ? info->NameOf(static_cast<int>(mode)) : nullptr;
  return name ? *name : std::to_string(static_cast<int>(mode));
}

}  // namespace

void CharacterUIMode::Register(platform::Registry& r) {
  r.Component<CharacterUIMode>("Prowler::CharacterUIMode")
      .Field("Mode", &CharacterUIMode::Mode)
      .Field("TPS_UI", &CharacterUIMode::TPS_UI)
      .Field("FPS_UI", &CharacterUIMode::FPS_UI)
      .Field("PCAR_UI", &CharacterUIMode::PCAR_UI)
      .Field("FPSButton", &CharacterUIMode::FPSButton)
      .Field("TPSButton", &CharacterUIMode::TPSButton)
      .Field("PCARButton", &CharacterUIMode::PCARButton)
      .Field("EndCARButton", &CharacterUIMode::EndCARButton)
      .Field("OnCARInDisplay", &CharacterUIMode::OnCARInDisplay)
      .Field("OnCarOutDisplay", &CharacterUIMode::OnCarOutDisplay)
      .Method("ChangeUI", &CharacterUIMode::ChangeUI)
      .Method("ChangeCurrentUi", &CharacterUIMode::ChangeCurrentUi)
      .Method("ShowCarInButton", &CharacterUIMode::ShowCarInButton)
      .Method("ShowCarOutButton", &CharacterUIMode::ShowCarOutButton)
      .Method("HideCarButtons", &CharacterUIMode::HideCarButtons);
}

void CharacterUIMode::OnEnable() {
  // The component is the subscription key, which lets OnDisable and OnDestroy remove this lambda
  // before the captured pointer goes stale.
  FTPSManager::OnModeChange.Subscribe(this, [this](CharacterMode m) { ChangeUI(m); });
}

void CharacterUIMode::OnDisable() { FTPSManager::OnModeChange.UnsubscribeAll(this); }

void CharacterUIMode::OnDestroy() { FTPSManager::OnModeChange.UnsubscribeAll(this); }

// Each mode shows its own control set and hides the other two. Of the four buttons, one per mode
// is the demo's to drive (the FPS button on foot, the TPS button in first person, the get-out
// button at the wheel): outside the demo it is shown, except the FPS button, which TPS hides.
// Every other button is hidden.
void CharacterUIMode::ChangeUI(CharacterMode m) {
  platform::Debug::Log("Change UI :" + ModeName(m));
  // Stored before the switch, so Default is remembered as well, although it returns without
  // touching the screen.
  Mode = m;
  const platform::Ref<platform::GameObject>* demoButton = nullptr;
  switch (m) {
    case CharacterMode::TPS: demoButton = &FPSButton; break;
    case CharacterMode::FPS: demoButton = &TPSButton; break;
    case CharacterMode::PCAR: demoButton = &EndCARButton; break;
    default: return;
  }
  SetShown(TPS_UI, m == CharacterMode::TPS);
  SetShown(FPS_UI, m == CharacterMode::FPS);
  SetShown(PCAR_UI, m == CharacterMode::PCAR);
  for (const platform::Ref<platform::GameObject>* button :
       std::array{&FPSButton, &TPSButton, &PCARButton, &EndCARButton}) {
    // Outside the demo, FPS shows TPSButton and hides the other three, while TPS hides all four,
    // its own pick being FPSButton. During the demo the picked button keeps whatever state it has.
    if (button != demoButton) {
      SetShown(*button, false);
    } else if (!GameConstants::DemoMissionPlaying) {
      SetShown(*button, m != CharacterMode::TPS);
    }
  }
}

void CharacterUIMode::ChangeCurrentUi() { ChangeUI(Mode); }

void CharacterUIMode::ShowCarInButton() {
  if (GameConstants::DemoMissionPlaying) {
    OnCARInDisplay.Invoke();
    return;
  }
  SetShown(PCARButton, true);
  SetShown(EndCARButton, false);
}

void CharacterUIMode::ShowCarOutButton() {
  if (GameConstants::DemoMissionPlaying) {
    OnCarOutDisplay.Invoke();
    return;
  }
  SetShown(PCARButton, false);
  SetShown(EndCARButton, true);
}

void CharacterUIMode::HideCarButtons() {
  SetShown(PCARButton, false);
  SetShown(EndCARButton, false);
}

}  // namespace Prowler
