#pragma once

#include "ads/PlaceholderName.h"
#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The kind of advert an Ads_Handler requests.
enum class AdType : int { Banner = 0, Interstitial = 1 };

// Requests an advert when its object is shown: a banner at its placement, or an interstitial.
// A banner handler that is hidden hides its banner and brings back the gameplay banner.
class Ads_Handler : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  PlaceholderName placeholder = PlaceholderName::Default;
  AdType adType = AdType::Banner;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Prowler
