#pragma once

#include "platform/core/Component.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// Shows the cash total in the first label among its children, every frame.
class GameCoinUI : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Ref<platform::Label> label_;
};

}  // namespace Prowler
