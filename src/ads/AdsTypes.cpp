#include "ads/AdsTypes.h"

#include "ads/AdsListener.h"
#include "ads/AdsManagerWrapper.h"
#include "ads/AdsPanel.h"
#include "ads/Ads_Handler.h"
#include "ads/HideNativeAd.h"
#include "ads/IconAdsWrapper.h"
#include "ads/PlaceholderName.h"
#include "ads/RemoteValues.h"
#include "ads/UserConsentManager.h"
#include "ads/VideoReward.h"

namespace Prowler {

void RegisterAdsTypes(platform::Registry& registry) {
  RegisterPlaceholderName(registry);
  AdsManagerWrapper::Register(registry);
  Ads_Handler::Register(registry);
  IconAdsWrapper::Register(registry);
  HideNativeAd::Register(registry);
  AdsPanel::Register(registry);
  UserConsentManager::Register(registry);
  AdsListener::Register(registry);
  RemoteValues::Register(registry);
  VideoReward::Register(registry);
}

void ResetAdsStatics() {
  AdsManagerWrapper::ResetStatics();
  RemoteValues::ResetStatics();
  VideoReward::ResetStatics();
}

}  // namespace Prowler
