#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Registry;
}  // namespace platform

namespace myManager {

// The driving-controls choice of the settings screen. The chosen scheme is stored under
// GameConstants::SelectedControlPref ("Controls") as a code the vehicle manager reads: "s" steering
// wheel, "b" left and right buttons, anything else tilt. The chosen scheme's button is made
// non-interactive (it reads as selected), the other two interactive.
class Settings : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static constexpr std::string_view kDefaultScheme = "b";  // chosen when nothing is stored

  static platform::Ref<Settings> Instance;  // the settings screen created last

  platform::Ref<platform::Button> s;  // steering-wheel choice
  platform::Ref<platform::Button> b;  // left/right-buttons choice
  platform::Ref<platform::Button> t;  // tilt choice

  // Bound to the three choice buttons with "s", "b" or "t": plays the click (the sound source on
  // the screen's root object, when it has one), then chooses the scheme.
  void ChangeControlls(const std::string& control);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChooseScheme(const std::string& control);
  void PlayClick();
};

}  // namespace myManager
