/*
 * Switches the light bar's objects and its siren together, and runs one coroutine that sets the
 * brightness of the first two lights. StartLights and OnDisable's StopLights share blinking_,
 * which keeps repeated starts from adding a second routine.
 */
#include "vehicles/PolicCarLights.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/media/AudioSource.h"
#include "platform/media/LightSource.h"

namespace Prowler {

void PolicCarLights::Register(platform::Registry& r) {
  r.Component<PolicCarLights>("Prowler::PolicCarLights")
      .Field("Lights", &PolicCarLights::Lights)
      .Method("StartLights", &PolicCarLights::StartLights)
      .Method("StopLights", &PolicCarLights::StopLights);
}

void PolicCarLights::Start() { FindSound(); }

void PolicCarLights::OnEnable() { FindSound(); }

void PolicCarLights::OnDisable() { StopLights(); }

void PolicCarLights::FindSound() { Sound = gameObject().GetComponent<platform::AudioSource>(); }

void PolicCarLights::StartLights() {
  FindSound();
  for (const auto& light : Lights)
    if (light) light->gameObject().SetActive(true);
  if (Sound) {
    Sound->SetEnabled(true);
    Sound->Play();
  }
  // An inactive bar gets no routine and blinking_ stays false, so a later StartLights can still
  // begin the flashing.
  if (gameObject().activeInHierarchy() && !blinking_) {
    blinking_ = true;
    StartRoutine(Blink());
  }
}

void PolicCarLights::StopLights() {
  StopAllRoutines();
  // Cleared with the routines, or the next StartLights would skip Blink.
  blinking_ = false;
  for (const auto& light : Lights)
    if (light) light->gameObject().SetActive(false);
  if (Sound) {
    Sound->SetEnabled(false);
    Sound->Stop();
  }
}

platform::Routine PolicCarLights::Blink() {
  while (true) {
    if (Lights.size() >= 2 && Lights[0] && Lights[1]) {
      const int dim = platform::Engine::Instance().random().Range(0, 2);
      // The frame time is itself the brightness: at 0.02 s one light gets 0.02 and the other 0.98.
      const float step = platform::Time::deltaTime();
      Lights[static_cast<std::size_t>(dim)]->intensity = step;
      Lights[static_cast<std::size_t>(1 - dim)]->intensity = 1.0f - step;
    }
    co_await platform::FixedStep();
  }
}

}  // namespace Prowler
