/*
 * Drives a prompt that offers a reward for watching a video. CallWatchVideoAd activates the object
 * and stores the request, OnEnable wires the two buttons, and a completed video leads through
 * Reward to the stored callback. Hiding the prompt deactivates the object, which strips the button
 * listeners again, so each opening starts with fresh ones.
 */
#include "ads/WatchVideoAdHandler.h"

#include <utility>

#include "ads/AdsManagerWrapper.h"
#include "flow/AudioController.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Kestrel {

void WatchVideoAdHandler::Register(platform::Registry& r) {
  r.Component<WatchVideoAdHandler>("Kestrel::WatchVideoAdHandler")
      .Field("TitleText", &WatchVideoAdHandler::TitleText)
      .Field("RewardforText", &WatchVideoAdHandler::RewardforText)
      .Field("WatchVideo", &WatchVideoAdHandler::WatchVideo)
      .Field("Cancel", &WatchVideoAdHandler::Cancel)
      .Method("WatchVideoAd", &WatchVideoAdHandler::WatchVideoAd)
      .Method("Reward", &WatchVideoAdHandler::Reward);
}

void WatchVideoAdHandler::CallWatchVideoAd(const std::string& title, const std::string& rewardforMessage,
                                           std::function<void()> onComplete, std::function<void()> onCancel) {
  // Activation has to come first: OnEnable clears both buttons, so an onCancel added before it
  // would be lost.
  gameObject().SetActive(true);
  if (TitleText) TitleText->text = title;
  if (RewardforText) RewardforText->text = rewardforMessage;
  OnSuccess = std::move(onComplete);
  if (onCancel && Cancel) Cancel->onClick.AddListener(std::move(onCancel));
}

void WatchVideoAdHandler::OnEnable() {
  RemoveButtonReactions();
  // The listeners hold a Ref rather than a bare pointer, so a click that arrives after the
  // component is gone skips the call.
  const platform::Ref<WatchVideoAdHandler> self(this);
  if (Cancel)
    Cancel->onClick.AddListener([self] {
      AudioController::Instance().Click();
      if (self) self->Hide();
    });
  if (WatchVideo)
    WatchVideo->onClick.AddListener([self] {
      if (self) self->WatchVideoAd();
    });
}

void WatchVideoAdHandler::OnDisable() { RemoveButtonReactions(); }

void WatchVideoAdHandler::WatchVideoAd() {
  AudioController::Instance().Click();
  Prowler::AdsManagerWrapper* gateway = Prowler::AdsManagerWrapper::Instance.Get();
  if (!gateway) return;
  // The video can outlast the prompt, so the callback checks that the component still exists
  // before paying.
  gateway->ShowRewardedVideo(Prowler::PlaceholderName::onReward, [self = platform::Ref<WatchVideoAdHandler>(this)] {
    if (self) self->Reward();
  });
}

// Run from a copy: the reward may open the next request, which replaces OnSuccess.
void WatchVideoAdHandler::Reward() {
  // A request without a reward callback pays nothing but still closes the prompt.
  if (const std::function<void()> pay = OnSuccess) pay();
  Hide();
}

void WatchVideoAdHandler::RemoveButtonReactions() {
  // This removes every listener on the buttons, including an onCancel from an earlier request,
  // which therefore does not carry over to the next opening.
  if (WatchVideo) WatchVideo->onClick.RemoveAllListeners();
  if (Cancel) Cancel->onClick.RemoveAllListeners();
}

void WatchVideoAdHandler::Hide() { gameObject().SetActive(false); }

}  // namespace Kestrel
