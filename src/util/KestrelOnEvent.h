#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// Scene reactions to its scene starting and to its object being shown or hidden.
class OnEvent : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Hook<> start;      // raised once, at the component's start step
  platform::Hook<> onEnable;   // raised each time the object is shown
  platform::Hook<> onDisable;  // raised each time it is hidden (and when it is destroyed while shown)

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrel
