#pragma once

#include <functional>
#include <vector>

#include "ads/PlaceholderName.h"
#include "platform/core/Component.h"
#include "platform/services/AdService.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The one advert gateway of the run: a thin layer over the ad mediation SDK through which every
// advert request of the game passes. It lives on a persistent object; a gateway created while
// another one is live destroys its own object. Every operation does nothing (or reports "not
// ready") when the run has no ad SDK.
class AdsManagerWrapper : public platform::Component {
 public:
  // One banner view per placement that has shown a banner, created on first use.
  struct AdsViewObjects {
    PlaceholderName _placeholder = PlaceholderName::Default;
    platform::BannerView bannerObject;
  };

  static void Register(platform::Registry& registry);
  static void ResetStatics();

  // The ad mediation SDK of the running engine; null when the run has none.
  [[nodiscard]] static platform::AdService* Sdk() noexcept;

  static platform::Ref<AdsManagerWrapper> Instance;  // the live gateway

  std::function<void()> RewardHandle;  // paid once when the current rewarded video completes
  std::vector<AdsViewObjects> bannerObjects;  // only grows; views are never released

  // Starts the SDK with the player's consent answer; once it reports success, preloads an
  // interstitial and a rewarded video and binds the gateway's reactions to the SDK's events.
  void initialize(bool agree);
  void LoadInterstitial();
  void LoadRewarded();
  // No readiness check: an interstitial that is not ready is the SDK's business.
  void ShowInterstitial(PlaceholderName placeholder);
  [[nodiscard]] bool IsInterstitialAvailable(PlaceholderName placeholder) const;
  [[nodiscard]] bool IsRewardedVideoAvailable(PlaceholderName placeholder) const;
  // Shows a rewarded video at onReward, whatever placement is named, and pays `reward` when it
  // completes. With no video ready nothing happens and the reward is dropped.
  void ShowRewardedVideo(PlaceholderName placeholder, std::function<void()> reward);
  // Hides every banner, then shows the placement's own banner view, creating it on first use.
  void ShowBanner(PlaceholderName placeholder);
  void HideBanner();
  void hideAllAds();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PreloadAndBind();
  void BindInterstitialEvents(platform::AdEvents& events);
  void BindRewardedEvents(platform::AdEvents& events);
  void BindBannerEvents(platform::AdEvents& events);
  void BindIconEvents(platform::AdEvents& events);
  void PayReward();
};

}  // namespace Prowler
