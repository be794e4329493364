#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Registry;
}  // namespace platform

namespace Prowler {

// Shows `diamond` when it starts and every time its own object is shown.
class EnableObjectOnStart : public platform::Component {
 public:
  platform::Ref<platform::GameObject> diamond;

  static void Register(platform::Registry& registry);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void ShowDiamond();
};

}  // namespace Prowler
