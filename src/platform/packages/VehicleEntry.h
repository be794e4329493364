#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Hook.h"

namespace platform {

class Button;
class Registry;

// Owns the hero's get-in-vehicle button: others show and hide it (while the hero stands at a car
// door), and a click on the Button it carries is the entry itself, which hides the button and
// raises onGetIn (wired in the scene to whatever puts the hero at the wheel). The click is
// listened to while the controller is shown, from when it is shown or the button is next shown.
class VehicleEntry final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<GameObject> getInButton;  // the button's object; shown only while an entry is offered
  Hook<> onGetIn;

  void ShowGetInButton();
  void HideGetInButton();
  // The button's action; nothing while the button is hidden.
  void GetIn();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonShown(bool shown);
  // Listens to the click of the present button (once), dropping a button listened to before.
  void Listen();
  void StopListening();

  Hook<>::ListenerId clickListener_ = 0;
  Ref<Button> listenedButton_;
};

}  // namespace platform
