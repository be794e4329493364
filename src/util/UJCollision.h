#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Kestrel {

// Forwards its object's collision notices to the actions set on it (KesCollision sets them).
class UJCollision : public platform::Component {
 public:
  using Action = std::function<void(const platform::Collision&)>;

  static void Register(platform::Registry& registry);

  Action enter;  // gets the collision record; may be empty
  Action stay;
  Action exit;

  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionStay(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;
};

}  // namespace Kestrel
