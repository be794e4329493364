/*
 * Turns press and release calls into the state of one virtual button, with isHeld as the latch
 * that lets only changes through to the input.
 */
#include "platform/packages/OnScreenButton.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

namespace platform {

void OnScreenButton::Register(Registry& registry) {
  registry.Component<OnScreenButton>("OnScreenButton")
      .Field("buttonName", &OnScreenButton::buttonName)
      .Field("isHeld", &OnScreenButton::isHeld)
      .Method("Press", &OnScreenButton::Press)
      .Method("Release", &OnScreenButton::Release);
}

void OnScreenButton::Press() {
  if (isHeld) return;
  isHeld = true;
  Engine::Instance().input().SetButton(buttonName, true);
}

void OnScreenButton::Release() {
  // OnDisable comes here too, so disabling a button that is not held leaves the virtual button
  // alone.
  if (!isHeld) return;
  isHeld = false;
  Engine::Instance().input().SetButton(buttonName, false);
}

}  // namespace platform
