#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
class LightSource;
class Registry;
}  // namespace platform

namespace Prowler {

// A police light bar: two lights that flash in random alternation at the physics rate, with the
// siren sound on the bar's own object. Off until StartLights; hiding the bar switches it off.
class PolicCarLights : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  std::vector<platform::Ref<platform::LightSource>> Lights;  // elements 0 and 1 flash

  // Shows the lights and plays the siren; the flashing runs only while the bar is shown.
  void StartLights();
  // Ends the flashing, hides the lights and silences the siren.
  void StopLights();

  [[nodiscard]] bool IsBlinking() const noexcept { return blinking_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindSound();
  platform::Routine Blink();

  platform::Ref<platform::AudioSource> Sound;  // the siren, on this object
  bool blinking_ = false;                      // the flashing routine runs
};

}  // namespace Prowler
