#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Keeps a paired object shown only while its owner is hidden (a weapon dropped by the dead, a
// marker standing in for the body).
class AttachObjectBehaviour : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  platform::Ref<platform::GameObject> obj;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Prowler
