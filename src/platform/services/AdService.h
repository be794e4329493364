#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Event.h"

namespace platform {

class GameObject;

// How an icon advert draws attention.
enum class IconAnimation { None, Shake, Pulse };

// A banner view of the ad mediation SDK: one banner of default size and position, bound to the
// placement it was created for. The empty handle (id 0) names no view.
struct BannerView {
  int id = 0;

  [[nodiscard]] explicit operator bool() const noexcept { return id != 0; }
  friend bool operator==(const BannerView&, const BannerView&) = default;
};

// What the ad mediation SDK reports about its adverts. Placement arguments name the placement
// the advert was requested for.
struct AdEvents {
  Event<> interstitialLoaded;
  Event<> interstitialLoadFailed;
  Event<std::string_view> interstitialShown;
  Event<std::string_view> interstitialShowFailed;
  Event<> interstitialClosed;
  Event<> interstitialClicked;
  Event<> rewardedClosed;
  Event<> rewardedShowFailed;
  Event<> rewardedCompleted;
  Event<> bannerShown;
  Event<> bannerShowFailed;
  Event<> bannerClicked;
  Event<> iconShown;
  Event<> iconRefreshed;
  Event<> iconShowFailed;
};

// The ad mediation SDK as the game uses it. Placements are passed by name ("OnSuccess"); the
// SDK's own configuration maps each to a network and format.
class AdService {
 public:
  using InitCallback = std::function<void(bool succeeded)>;

  virtual ~AdService() = default;

  // Starts the SDK with the player's consent to personalised adverts; `onDone` learns whether it
  // started.
  virtual void Initialize(bool consent, InitCallback onDone) = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;

  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  [[nodiscard]] virtual bool IsInterstitialReady(std::string_view placement) const = 0;
  [[nodiscard]] virtual bool IsRewardedReady(std::string_view placement) const = 0;
  virtual void ShowInterstitial(std::string_view placement) = 0;
  virtual void ShowRewarded(std::string_view placement) = 0;

  [[nodiscard]] virtual BannerView CreateBanner(std::string_view placement) = 0;
  virtual void ShowBanner(BannerView view) = 0;
  virtual void HideBanner(BannerView view) = 0;

  // An icon advert drawn inside the screen area of `slot`.
  virtual void ShowIcon(const GameObject& slot, std::string_view placement, IconAnimation animation,
                        bool animateForever) = 0;
  virtual void DestroyIcon(const GameObject& slot) = 0;

  virtual void HideNative() = 0;
  virtual void HideAll() = 0;

  [[nodiscard]] AdEvents& events() noexcept { return events_; }

 private:
  AdEvents events_;
};

}  // namespace platform
