#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Registry;
}  // namespace platform

namespace Prowler {

// The driving-controls choice panel: pauses play while open, marks the chosen control set and
// unlocks the tilt and left/right-button choices once a rewarded video has paid for them (the
// stored 1 under "Tilt" or "Buttons"). The steering-wheel choice has no lock. Applying the choice
// is the vehicle manager's.
class ControlsSwitcher : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<ControlsSwitcher> Instance;  // set when the panel is created

  static constexpr std::string_view kTiltPref = "Tilt";        // 1 once the tilt choice is unlocked
  static constexpr std::string_view kButtonsPref = "Buttons";  // 1 once the buttons choice is unlocked

  platform::Ref<platform::GameObject> t;            // the tilt choice; carries a button
  platform::Ref<platform::GameObject> b;            // the left/right-buttons choice; carries a button
  platform::Ref<platform::GameObject> Tilt_lock;    // lock overlay on the tilt choice
  platform::Ref<platform::GameObject> Button_lock;  // lock overlay on the buttons choice
  std::vector<platform::Ref<platform::Button>> Btns;  // every choice button, named after its choice

  // 0 pauses play (time scale 0) while the panel is open; any other value resumes it (1).
  void OpenControls(int val);
  // Unlocks the choices whose stored flag is 1. Runs when the panel is shown and after an unlock.
  void CheckControls();
  // The button named val becomes non-interactable (the current choice), every other interactable.
  void Control_Pressed(const std::string& val);

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Prowler
