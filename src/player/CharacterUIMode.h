#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The on-screen controls of the character modes (on the object tagged "ContollerUI"): shows the
// control set of the active mode and the get-in / get-out buttons. While shown it follows
// FTPSManager::OnModeChange. During the demo mission the demo drives the mode and car buttons
// itself: mode switches leave them alone and the car-button requests raise hooks instead.
class CharacterUIMode : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  CharacterMode Mode = CharacterMode::Default;  // mode whose controls are shown
  platform::Ref<platform::GameObject> TPS_UI;   // on-foot joystick and attack buttons
  platform::Ref<platform::GameObject> FPS_UI;   // first-person controls
  platform::Ref<platform::GameObject> PCAR_UI;  // driving controls
  platform::Ref<platform::GameObject> FPSButton;
  platform::Ref<platform::GameObject> TPSButton;
  platform::Ref<platform::GameObject> PCARButton;    // get in the car
  platform::Ref<platform::GameObject> EndCARButton;  // get out of the car
  platform::Hook<> OnCARInDisplay;   // raised instead of ShowCarInButton during the demo mission
  platform::Hook<> OnCarOutDisplay;  // raised instead of ShowCarOutButton during the demo mission

  // Logs "Change UI :" and the mode's name, stores the mode and shows its controls; Default
  // changes nothing on screen.
  void ChangeUI(CharacterMode m);
  void ChangeCurrentUi();
  void ShowCarInButton();
  void ShowCarOutButton();
  void HideCarButtons();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Prowler
