/*
 * Ties advert requests to an object's visibility by forwarding its enable and disable callbacks to
 * the live gateway; without a gateway both do nothing.
 */
#include "ads/Ads_Handler.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/core/TypeBuilder.h"

namespace Prowler {

void Ads_Handler::Register(platform::Registry& r) {
  r.Enum<AdType>("Prowler::AdType", {{"Banner", AdType::Banner}, {"Interstitial", AdType::Interstitial}});
  r.Component<Ads_Handler>("Prowler::Ads_Handler")
      .Field("placeholder", &Ads_Handler::placeholder)
      .Field("adType", &Ads_Handler::adType);
}

void Ads_Handler::OnEnable() {
  AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get();
  if (!gateway) return;
  switch (adType) {
    case AdType::Banner:
      gateway->ShowBanner(placeholder);
      break;
    case AdType::Interstitial:
      gateway->ShowInterstitial(placeholder);
      break;
  }
}

void Ads_Handler::OnDisable() {
  AdsManagerWrapper* gateway = AdsManagerWrapper::Instance.Get();
  // An interstitial handler has nothing to undo when it is hidden.
  if (!gateway || adType != AdType::Banner) return;
  gateway->HideBanner();
  // The gameplay banner comes back whatever placement this handler had, not the banner that was up
  // before it.
  gateway->ShowBanner(PlaceholderName::Gameplay);
}

}  // namespace Prowler
