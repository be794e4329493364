#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {

class Registry;

// An on-screen button feeding a virtual button of the engine's input: held from Press to
// Release, read through Input::GetButton / GetButtonDown / GetButtonUp like any other source
// (keyboard, window, console). Hiding or disabling a held button releases it.
class OnScreenButton final : public Component {
 public:
  static void Register(Registry& registry);

  std::string buttonName = "Fire";  // the virtual button fed
  bool isHeld = false;

  void Press();
  void Release();

  void OnDisable() override { Release(); }
};

}  // namespace platform
