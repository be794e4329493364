/*
 * Runs the advert slots as two routines: CheckAd loops on game time and hands a passing slot to
 * ReachAdSlot, which starts ShowText to count down and ask the gateway for the interstitial. The
 * two run side by side, so the next wait already goes on during a countdown. Start launches the
 * loop only outside story mode and with the stored DemoPref integer at 1.
 */
#include "ads/AdsPanel.h"

#include <fmt/format.h>

#include "ads/AdsManagerWrapper.h"
#include "ads/RemoteValues.h"
#include "analytics/FbAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Label.h"
#include "state/GameConstants.h"

namespace Prowler {

namespace {

constexpr double kSlotPeriod = 15.0;  // seconds of game time between advert slots
constexpr int kCountdownFrom = 3;     // seconds of real time, one per step
constexpr PlaceholderName kPlacement = PlaceholderName::OnSuccess;

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void AdsPanel::Register(platform::Registry& r) {
  r.Component<AdsPanel>("Prowler::AdsPanel")
      .Field("Bg", &AdsPanel::Bg)
      .Field("AdsText", &AdsPanel::AdsText)
      .Field("SprintBtn", &AdsPanel::SprintBtn)
      .Field("ShootBtn", &AdsPanel::ShootBtn)
      .Field("JoyStick", &AdsPanel::JoyStick)
      .Field("ShootBtn2", &AdsPanel::ShootBtn2);
}

void AdsPanel::Start() {
  if (GameConstants::mode == GameMode::StoryMode) return;
  if (platform::Engine::Instance().prefs().GetInt(GameConstants::DemoPref, 0) != 1) return;
  StartRoutine(CheckAd());
}

platform::Routine AdsPanel::CheckAd() {
  for (;;) {
    // With a remote delay of 40 s counted from the start of the loop, the slots at 15 and 30 s are
    // refused and the one at 45 s passes.
    co_await platform::WaitSeconds(kSlotPeriod);
    if (RemoteValues::isDealayCompleteForAds()) ReachAdSlot();
  }
}

void AdsPanel::ReachAdSlot() {
  platform::PreferenceStore& prefs = platform::Engine::Instance().prefs();
  // A missing key reads as 0, so the first slot logs Ads_Shown_1; the number is used up even when
  // no interstitial is ready.
  const int number = prefs.GetInt(kAdNumberKey, 0) + 1;
  prefs.SetInt(kAdNumberKey, number);
  FbAnalytics::Instance().LogEvent(fmt::format("Ads_Shown_{}", number));
  const AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get();
  if (!gateway || !gateway->IsInterstitialAvailable(kPlacement)) return;
  SetShown(Bg, true);
  StartRoutine(ShowText());
  SetAdsTextShown(true);
}

platform::Routine AdsPanel::ShowText() {
  for (const auto& control : {SprintBtn, ShootBtn, JoyStick, ShootBtn2}) SetShown(control, false);
  for (int n = kCountdownFrom; n >= 1; --n) {
    if (AdsText) AdsText->text = fmt::format("Ads Showing in {} Seconds", n);
    co_await platform::WaitRealtime(1.0);
  }
  SetShown(Bg, false);
  for (const auto& control : {SprintBtn, ShootBtn, JoyStick}) SetShown(control, true);
  SetShown(ShootBtn2, false);
  // Looked up again because the gateway that ReachAdSlot checked may have gone during the
  // countdown.
  if (AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get()) gateway->ShowInterstitial(kPlacement);
  SetAdsTextShown(false);
}

void AdsPanel::SetAdsTextShown(bool shown) {
  if (AdsText) AdsText->gameObject().SetActive(shown);
}

}  // namespace Prowler
