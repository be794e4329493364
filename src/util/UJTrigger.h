#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// Forwards its object's trigger notices to the actions set on it (KesTrigger sets them).
class UJTrigger : public platform::Component {
 public:
  using Action = std::function<void(platform::Collider&)>;

  static void Register(platform::Registry& registry);

  Action enter;  // gets the other volume; may be empty
  Action stay;
  Action exit;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace Kestrel
