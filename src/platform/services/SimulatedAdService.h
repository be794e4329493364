#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/DeferredCalls.h"

namespace platform {

// The advert kinds whose readiness is configured.
enum class AdFormat { Interstitial, Rewarded };

// How the rewarded video on screen ends.
enum class RewardedEnd { Complete, Fail, Close };

// Stands in for the ad mediation SDK: every request is written to the "ads" journal, and the
// outcomes are configured. The SDK's reactions to a request (start result, loaded, shown, closed,
// failed) are raised at the next frame step, as a real SDK reports them asynchronously. Readiness
// is what was configured, whether or not the SDK has started, and showing an advert does not use
// it up.
class SimulatedAdService final : public AdService {
 public:
  static constexpr std::string_view kChannel = "ads";
  // The placement name that configures readiness for every placement.
  static constexpr std::string_view kAnyPlacement = "any";

  explicit SimulatedAdService(DeferredCalls& deferred) : deferred_(deferred) {}

  void Initialize(bool consent, InitCallback onDone) override;
  [[nodiscard]] bool IsInitialized() const override { return initialized_; }

  // A loaded interstitial is reported when one is ready at some placement, else a failed load.
  void LoadInterstitial() override;
  void LoadRewarded() override;
  [[nodiscard]] bool IsInterstitialReady(std::string_view placement) const override;
  [[nodiscard]] bool IsRewardedReady(std::string_view placement) const override;
  // A ready interstitial is shown and at once closed by the simulated viewer.
  void ShowInterstitial(std::string_view placement) override;
  // A ready rewarded video stays on screen until FinishRewarded.
  void ShowRewarded(std::string_view placement) override;

  [[nodiscard]] BannerView CreateBanner(std::string_view placement) override;
  void ShowBanner(BannerView view) override;
  void HideBanner(BannerView view) override;

  void ShowIcon(const GameObject& slot, std::string_view placement, IconAnimation animation,
                bool animateForever) override;
  void DestroyIcon(const GameObject& slot) override;

  void HideNative() override;
  void HideAll() override;

  // Whether the following starts succeed (they do by default).
  void SetInitSucceeds(bool succeeds) noexcept { initSucceeds_ = succeeds; }
  // Readiness of a kind at a placement, or at every placement for kAnyPlacement (which also drops
  // the settings made for single placements).
  void SetReady(AdFormat format, std::string_view placement, bool ready);
  // Ends the rewarded video on screen, raising its events at once: completed then closed, failed
  // to show, or closed. An error message when no rewarded video is on screen.
  [[nodiscard]] std::string FinishRewarded(RewardedEnd end);
  [[nodiscard]] bool IsRewardedShowing() const noexcept { return rewardedShowing_; }

 private:
  struct Readiness {
    bool everywhere = false;
    std::map<std::string, bool, std::less<>> byPlacement;

    [[nodiscard]] bool At(std::string_view placement) const;
    [[nodiscard]] bool Anywhere() const;
  };

  [[nodiscard]] const std::string* BannerPlacement(BannerView view) const;

  DeferredCalls& deferred_;
  bool initSucceeds_ = true;
  bool initialized_ = false;
  Readiness interstitials_;
  Readiness rewarded_;
  bool rewardedShowing_ = false;
  std::vector<std::string> bannerPlacements_;  // by banner id - 1
};

}  // namespace platform
