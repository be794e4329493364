#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

// Scene reactions to its object being shown or hidden.
class OnEvent : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Hook<> onEnable;   // raised each time the object is shown
  platform::Hook<> onDisable;  // raised each time it is hidden (and when it is destroyed while shown)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
