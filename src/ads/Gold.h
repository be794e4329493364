#pragma once

#include "platform/core/Component.h"

namespace platform {
class Button;
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The coin counter of the menu and HUD: its label shows the cash total every frame, and its button
// plays a rewarded video that pays 100 cash.
class Gold : public platform::Component {
 public:
  static constexpr int kVideoCash = 100;  // cash paid per completed video

  static void Register(platform::Registry& registry);

  // Plays a rewarded video through the advert gateway; with none ready nothing is paid.
  void ShowRewardedVideo();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowCash();

  platform::Ref<platform::Label> label_;
};

}  // namespace Prowler
