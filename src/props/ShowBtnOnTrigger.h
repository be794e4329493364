#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A zone that shows the ride-start button while the player's AI trigger is inside it.
class ShowBtnOnTrigger : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr std::string_view kPlayerTriggerTag = "PlayerAITrigger";

  platform::Ref<platform::GameObject> RideStartBtn;

 protected:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void ShowButtonFor(const platform::Collider& other, bool shown) const;
};

}  // namespace Prowler
