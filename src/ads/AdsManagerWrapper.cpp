/*
 * Puts one persistent component between the game and the advert service, which it looks up afresh
 * for each call and does without when there is none. A successful initialize starts the first
 * loads and binds the event handlers; from then on a closed or failed advert asks for its own
 * replacement. Rewards wait in RewardHandle until the service reports a completed video, and
 * banner views are kept in bannerObjects for reuse. The handlers capture this object, so OnDestroy
 * has to take them off the service's events.
 */
#include "ads/AdsManagerWrapper.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/services/Services.h"

namespace Prowler {

namespace {

// ShowRewardedVideo uses this placement for both its readiness check and the show, whatever
// placeholder its caller passes.
constexpr PlaceholderName kRewardedPlacement = PlaceholderName::onReward;

// Subscribes `handler` on behalf of `subscriber` after dropping that subscriber's earlier
// subscriptions to the event, so that a second binding never makes a reaction run twice.
template <class... Args, class Handler>
void Resubscribe(platform::Event<Args...>& event, const void* subscriber, Handler handler) {
  // Drops all of the subscriber's handlers on this event, so a subscriber can hold just one
  // reaction per event when binding through here.
  event.UnsubscribeAll(subscriber);
  event.Subscribe(subscriber, std::move(handler));
}

// A handler that only writes a debug log line, whatever the event carries.
auto LogLine(std::string_view text) {
  // The view is captured, not the characters, so the text must outlive the subscription; the
  // callers here pass string literals.
  return [text](auto&&...) { platform::Debug::Log(text); };
}

// Visits every event of the SDK.
template <class Each>
void ForEachEvent(platform::AdEvents& e, Each each) {
  // OnDestroy relies on this list to unsubscribe. An event that is bound elsewhere but absent here
  // would keep a handler pointing at a destroyed component.
  each(e.interstitialLoaded);
  each(e.interstitialLoadFailed);
  each(e.interstitialShown);
  each(e.interstitialShowFailed);
  each(e.interstitialClosed);
  each(e.interstitialClicked);
  each(e.rewardedClosed);
  each(e.rewardedShowFailed);
  each(e.rewardedCompleted);
  each(e.bannerShown);
  each(e.bannerShowFailed);
  each(e.bannerClicked);
  each(e.iconShown);
  each(e.iconRefreshed);
  each(e.iconShowFailed);
}

}  // namespace

platform::Ref<AdsManagerWrapper> AdsManagerWrapper::Instance;

void AdsManagerWrapper::Register(platform::Registry& r) {
  // Only the placeholder of a record is registered; the view beside it is filled in at run time by
  // ShowBanner. ShowRewardedVideo is not among the component's methods below, so it is reached
  // from code, with a callback, rather than by name.
  r.Record<AdsViewObjects>("Prowler::AdsManagerWrapper::AdsViewObjects")
      .Field("_placeholder", &AdsViewObjects::_placeholder);
  r.Component<AdsManagerWrapper>("Prowler::AdsManagerWrapper")
      .Priority(-200)
      .Field("bannerObjects", &AdsManagerWrapper::bannerObjects)
      .Method("initialize", &AdsManagerWrapper::initialize)
      .Method("LoadInterstitial", &AdsManagerWrapper::LoadInterstitial)
      .Method("LoadRewarded", &AdsManagerWrapper::LoadRewarded)
      .Method("ShowInterstitial", &AdsManagerWrapper::ShowInterstitial)
      .Method("IsInterstitialAvailable", &AdsManagerWrapper::IsInterstitialAvailable)
      .Method("IsRewardedVideoAvailable", &AdsManagerWrapper::IsRewardedVideoAvailable)
      .Method("ShowBanner", &AdsManagerWrapper::ShowBanner)
      .Method("HideBanner", &AdsManagerWrapper::HideBanner)
      .Method("hideAllAds", &AdsManagerWrapper::hideAllAds)
      .Static("Instance", &AdsManagerWrapper::Instance);
}

void AdsManagerWrapper::ResetStatics() { Instance.Reset(); }

// Gives null when there is no engine or no services system, which is why callers test the result
// before each use.
platform::AdService* AdsManagerWrapper::Sdk() noexcept {
  platform::Engine* engine = platform::Engine::TryInstance();
  auto* services = engine ? engine->GetSystem<platform::Services>() : nullptr;
  return services ? &services->ads() : nullptr;
}

void AdsManagerWrapper::Awake() {
  platform::Engine& engine = platform::Engine::Instance();
  // The first instance wins: a later copy destroys its own game object and returns before it can
  // replace Instance or be kept across scene loads.
  if (Instance && Instance.Get() != this) {
    engine.Destroy(gameObject());
    return;
  }
  Instance = this;
  engine.DontDestroyOnLoad(gameObject());
}

void AdsManagerWrapper::OnDestroy() {
  if (platform::AdService* sdk = Sdk())
    ForEachEvent(sdk->events(), [this](auto& event) { event.UnsubscribeAll(this); });
}

void AdsManagerWrapper::initialize(bool agree) {
  platform::AdService* sdk = Sdk();
  if (!sdk) return;
  // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare pointer. On failure nothing is loaded or bound.
  sdk->Initialize(agree, [gateway = platform::Ref<AdsManagerWrapper>(this)](bool succeeded) {
    if (succeeded && gateway) gateway->PreloadAndBind();
  });
}

// Runs after each successful initialize. A repeat asks for both loads again but replaces the
// handlers rather than adding to them, because every binding goes through Resubscribe.
void AdsManagerWrapper::PreloadAndBind() {
  LoadInterstitial();
  LoadRewarded();
  platform::AdService* sdk = Sdk();
  if (!sdk) return;
  platform::AdEvents& events = sdk->events();
  BindInterstitialEvents(events);
  BindRewardedEvents(events);
  platform::Debug::Log("Debugger_Interstitial Bound");
  BindBannerEvents(events);
  platform::Debug::Log("Debugger_Banner Bound");
  BindIconEvents(events);
  platform::Debug::Log("Debugger_Icon Bound");
}

// A failed show and a close both request the next interstitial, so one is on its way before the
// next show. A failed load is only logged and starts no new request here, so it cannot set off a
// loop of retries.
void AdsManagerWrapper::BindInterstitialEvents(platform::AdEvents& e) {
  Resubscribe(e.interstitialLoaded, this, LogLine("DTS: InterStitialLoaded"));
  Resubscribe(e.interstitialLoadFailed, this, LogLine("DTS: InterStitialFailToLoaded"));
  Resubscribe(e.interstitialShown, this, LogLine("DTS: IntersetiitalShown"));
  Resubscribe(e.interstitialShowFailed, this, [this](std::string_view) {
    platform::Debug::Log("DTS: IntersetiitalFailedToShown");
    LoadInterstitial();
  });
  Resubscribe(e.interstitialClosed, this, [this] {
    platform::Debug::Log("DTS: IntersetiitalClosed");
    LoadInterstitial();
  });
  Resubscribe(e.interstitialClicked, this, LogLine("DTS: IntersetiitalClicked"));
}

// Reloads after a close or a failed show, as for interstitials. The completed event is not bound
// here: ShowRewardedVideo binds it when there is a reward to pay.
void AdsManagerWrapper::BindRewardedEvents(platform::AdEvents& e) {
  Resubscribe(e.rewardedClosed, this, [this] {
    platform::Debug::Log("DTS: Rewarded Closed");
    LoadRewarded();
  });
  Resubscribe(e.rewardedShowFailed, this, [this] {
    platform::Debug::Log("DTS: Rewarded Fail to Shown");
    LoadRewarded();
  });
}

void AdsManagerWrapper::BindBannerEvents(platform::AdEvents& e) {
  Resubscribe(e.bannerShown, this, LogLine("DTS: BannerShown"));
  Resubscribe(e.bannerShowFailed, this, LogLine("DTS: BannerFailed"));
  Resubscribe(e.bannerClicked, this, LogLine("DTS: BannerClicked"));
}

void AdsManagerWrapper::BindIconEvents(platform::AdEvents& e) {
  Resubscribe(e.iconShown, this, LogLine("DTS: Icon Shown"));
  Resubscribe(e.iconRefreshed, this, LogLine("DTS: Icon Updated"));
  Resubscribe(e.iconShowFailed, this, LogLine("DTS: Icon Failed"));
}

void AdsManagerWrapper::LoadInterstitial() {
  if (platform::AdService* sdk = Sdk()) sdk->LoadInterstitial();
}

void AdsManagerWrapper::LoadRewarded() {
  if (platform::AdService* sdk = Sdk()) sdk->LoadRewarded();
}

void AdsManagerWrapper::ShowInterstitial(PlaceholderName placeholder) {
  if (platform::AdService* sdk = Sdk()) sdk->ShowInterstitial(PlacementName(placeholder));
}

bool AdsManagerWrapper::IsInterstitialAvailable(PlaceholderName placeholder) const {
  const platform::AdService* sdk = Sdk();
  return sdk && sdk->IsInterstitialReady(PlacementName(placeholder));
}

bool AdsManagerWrapper::IsRewardedVideoAvailable(PlaceholderName placeholder) const {
  const platform::AdService* sdk = Sdk();
  return sdk && sdk->IsRewardedReady(PlacementName(placeholder));
}

// When no video is ready it returns without running the reward or touching one stored earlier. The
// reward is stored and the completed event bound before the show, so a completion raised during
// that call still pays.
void AdsManagerWrapper::ShowRewardedVideo(PlaceholderName /*placeholder*/, std::function<void()> reward) {
  platform::AdService* sdk = Sdk();
  if (!sdk || !sdk->IsRewardedReady(PlacementName(kRewardedPlacement))) return;
  RewardHandle = std::move(reward);
  Resubscribe(sdk->events().rewardedCompleted, this, [this] { PayReward(); });
  sdk->ShowRewarded(PlacementName(kRewardedPlacement));
}

void AdsManagerWrapper::PayReward() {
  // Taken out before it runs: one video pays once, and the reward may ask for the next video.
  std::function<void()> reward = std::exchange(RewardHandle, nullptr);
  if (reward) reward();
}

// Keeps one view per placeholder and hides the others first. Showing X, then Y, then X again
// creates two views: the third call finds the first entry and shows its view once more. An entry
// whose view is empty shows nothing, and no view is created for it.
void AdsManagerWrapper::ShowBanner(PlaceholderName placeholder) {
  HideBanner();
  platform::AdService* sdk = Sdk();
  if (!sdk) return;
  const auto owned = std::ranges::find(bannerObjects, placeholder, &AdsViewObjects::_placeholder);
  if (owned != bannerObjects.end()) {
    if (owned->bannerObject) sdk->ShowBanner(owned->bannerObject);
    return;
  }
  const platform::BannerView view = sdk->CreateBanner(PlacementName(placeholder));
  bannerObjects.push_back({placeholder, view});
  sdk->ShowBanner(view);
}

void AdsManagerWrapper::HideBanner() {
  platform::AdService* sdk = Sdk();
  if (!sdk) return;
  // Hides the views but leaves their entries in the list, so that ShowBanner can find and reuse
  // them.
  for (const AdsViewObjects& banner : bannerObjects)
    if (banner.bannerObject) sdk->HideBanner(banner.bannerObject);
}

// Goes straight to the service without walking bannerObjects, whose entries stay as they are.
void AdsManagerWrapper::hideAllAds() {
  if (platform::AdService* sdk = Sdk()) sdk->HideAll();
}

}  // namespace Prowler
