#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A one-shot destination: the first body to enter its trigger volume raises OnComplete; a police
// car that reaches it stops where it is (its body is brought to rest and stays drivable, so the
// next destination can be driven to). Then the trigger hides itself.
class PointReached : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Hook<> OnComplete;
  bool complete = false;

 protected:
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace Prowler
