#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {

class Registry;

// A pressable screen control. A click (from the player, a script or the console) runs onClick:
// its scene calls first, then the listeners added at run time.
class Button : public Component {
 public:
  static void Register(Registry& registry);

  // Runs onClick when the button is interactable, enabled and on a shown object; else nothing.
  void Click();

  bool interactable = true;  // false: clicks are ignored (the button reads as greyed out)
  Hook<> onClick;
};

}  // namespace platform
