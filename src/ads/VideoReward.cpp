/*
 * Pays the player for rewarded videos. SetValue stores the armed offer in RewardType, RequestVideo
 * asks the gateway for a video, and the SDK's events come back to the completion or failure
 * handler, which reads RewardType to decide what to do. The event subscriptions last only while
 * the component is enabled, so a disabled dialog pays nothing. Messages go through a timed routine
 * that shows and hides the box.
 */
#include "ads/VideoReward.h"

#include <utility>

#include "ads/AdsManagerWrapper.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/ui/Label.h"
#include "player/ControlsSwitcher.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr PlaceholderName kRewardedPlacement = PlaceholderName::onReward;

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void AddCash(int amount) { GameConstants::SetGAME_CASH(GameConstants::GAME_CASH() + amount); }

}  // namespace

bool VideoReward::VideoAvailable = false;
int VideoReward::RewardToDouble = 0;

void VideoReward::Register(platform::Registry& r) {
  r.Enum<Type>("Prowler::VideoReward::Type", {{"None", Type::None},
                                               {"getFreeCash", Type::getFreeCash},
                                               {"doubleReward", Type::doubleReward},
                                               {"sheild", Type::sheild},
                                               {"Tilt", Type::Tilt},
                                               {"Buttons", Type::Buttons}});
  r.Component<VideoReward>("Prowler::VideoReward")
      .Field("RewardDLG", &VideoReward::RewardDLG)
      .Field("RewardHint", &VideoReward::RewardHint)
      .Field("Vid_Availible", &VideoReward::Vid_Availible)
      .Field("Vid_Not_Availible", &VideoReward::Vid_Not_Availible)
      .Field("RewardType", &VideoReward::RewardType)
      .Method("SetValue", &VideoReward::SetValue)
      .Method("OnVideoComplete_Event", &VideoReward::OnVideoComplete_Event)
      .Method("OnVideoFail_Event", &VideoReward::OnVideoFail_Event)
      .Method("RequestVideo", &VideoReward::RequestVideo)
      .Method("OnVideoLoaded_Event", &VideoReward::OnVideoLoaded_Event)
      .Method("ShowVideo_ButtonClick", &VideoReward::ShowVideo_ButtonClick)
      .Method("WatchVideo", &VideoReward::WatchVideo)
      .Static("VideoAvailable", &VideoReward::VideoAvailable)
      .Static("RewardToDouble", &VideoReward::RewardToDouble);
}

// Statics outlive the component, so both go back to their initial values here.
void VideoReward::ResetStatics() {
  VideoAvailable = false;
  RewardToDouble = 0;
}

void VideoReward::Start() {
  VideoAvailable = false;
  SetShown(RewardDLG, false);
}

// The SDK's failed-video report is this dialog's "no video" notice, as the completion is its pay.
void VideoReward::OnEnable() {
  platform::AdService* sdk = AdsManagerWrapper::Sdk();
  if (!sdk) return;
  platform::AdEvents& events = sdk->events();
  // Clearing this object's earlier subscriptions first keeps one handler per event, so a repeated
  // enable cannot make one completion pay twice.
  events.rewardedCompleted.UnsubscribeAll(this);
  events.rewardedShowFailed.UnsubscribeAll(this);
  events.rewardedCompleted.Subscribe(this, [this] { OnVideoComplete_Event(); });
  events.rewardedShowFailed.Subscribe(this, [this] { OnVideoFail_Event(); });
}

// The handlers capture a raw this pointer, so they have to be removed before the component goes
// away.
void VideoReward::OnDisable() {
  platform::AdService* sdk = AdsManagerWrapper::Sdk();
  if (!sdk) return;
  sdk->events().rewardedCompleted.UnsubscribeAll(this);
  sdk->events().rewardedShowFailed.UnsubscribeAll(this);
}

void VideoReward::SetValue(int value) {
  platform::AdService* sdk = AdsManagerWrapper::Sdk();
  // The load is requested before readiness is read. The two controls show the state at this moment
  // and change again only on a later SetValue or an unlock.
  if (sdk) sdk->LoadRewarded();
  // The number is not range-checked: a value outside 0 to 5 matches no case in
  // OnVideoComplete_Event and pays nothing.
  RewardType = static_cast<Type>(value);
  const bool ready = sdk && sdk->IsRewardedReady(PlacementName(kRewardedPlacement));
  SetShown(Vid_Availible, ready);
  SetShown(Vid_Not_Availible, !ready);
}

void VideoReward::OnVideoComplete_Event() {
  switch (RewardType) {
    case Type::getFreeCash:
      // The message spells out 500 itself, so it has to change together with kFreeCash.
      AddCash(kFreeCash);
      ShowMessage("You Just Got 500 Free Coins !");
      break;
    case Type::doubleReward:
      // The level reward is added once more on top of what was already paid: with a reward of 300
      // this adds 300, for 600 in total.
      AddCash(RewardToDouble);
      ShowMessage("You Just Doubled Your Reward !");
      break;
    case Type::Tilt: UnlockControls(ControlsSwitcher::kTiltPref); break;
    case Type::Buttons: UnlockControls(ControlsSwitcher::kButtonsPref); break;
    case Type::sheild:
    case Type::None: break;
  }
}

void VideoReward::OnVideoFail_Event() {
  // The type is tested before it is cleared, so a second failure report with no new offer armed
  // shows no message.
  if (RewardType != Type::None) ShowMessage("Reward Video Not Available, Try Again.");
  RewardType = Type::None;
}

void VideoReward::RequestVideo() {
  // No completion callback is passed, because the payment arrives through the rewardedCompleted
  // subscription made in OnEnable.
  if (AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get())
    gateway->ShowRewardedVideo(kRewardedPlacement, nullptr);
}

void VideoReward::UnlockControls(std::string_view pref) {
  // The unlock is stored before CheckControls runs, so the check already finds it in the
  // preferences. Without a live switcher the stored value still stands.
  platform::Engine::Instance().prefs().SetInt(pref, 1);
  if (ControlsSwitcher* controls = ControlsSwitcher::Instance.Get()) controls->CheckControls();
  SetShown(Vid_Availible, false);
}

// The text is moved into the routine's own parameter, since the routine goes on running after this
// call and its caller have returned.
void VideoReward::ShowMessage(std::string reason) { StartRoutine(DLGRoutine(std::move(reason))); }

// Each message runs its own routine: a second one replaces the text and the first one's end
// hides the box.
platform::Routine VideoReward::DLGRoutine(std::string reason) {
  if (RewardHint) RewardHint->text = std::move(reason);
  SetShown(RewardDLG, true);
  co_await platform::WaitSeconds(kMessageSeconds);
  SetShown(RewardDLG, false);
}

}  // namespace Prowler
