/*
 * Shows the stored cash total and sells a rewarded video for more of it. GameConstants holds the
 * amount; this class keeps no copy, so the label is rebuilt from there on each refresh.
 */
#include "ads/Gold.h"

#include <string>

#include "ads/AdsManagerWrapper.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

void Gold::Register(platform::Registry& r) {
  r.Component<Gold>("Prowler::Gold").Method("ShowRewardedVideo", &Gold::ShowRewardedVideo);
}

void Gold::Start() {
  label_ = GetComponent<platform::Label>();
  ShowCash();
  if (platform::Button* button = GetComponent<platform::Button>())
    button->onClick.AddListener([counter = platform::Ref<Gold>(this)] {
      // The listener holds a Ref rather than a bare this, so a click after the counter is gone
      // does nothing.
      if (counter) counter->ShowRewardedVideo();
    });
}

void Gold::Update() { ShowCash(); }

void Gold::ShowRewardedVideo() {
  AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get();
  if (!gateway) return;
  // Paid even when the counter went away before the video ended: the player watched it.
  gateway->ShowRewardedVideo(PlaceholderName::onReward, [counter = platform::Ref<Gold>(this)] {
    // The total is read when the video completes, not when it starts: 250 cash at that moment
    // becomes 350.
    GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + kVideoCash);
    if (counter) counter->ShowCash();
  });
}

void Gold::ShowCash() {
  if (platform::Label* label = label_.Get()) label->text = std::to_string(GameConstants::GAME_CASH());
}

}  // namespace Prowler
