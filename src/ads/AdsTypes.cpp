/*
 * Gathers the type registration and the static reset of the advert classes, so a caller needs one
 * call for each job.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsListener.h"
#include "ads/AdsManagerWrapper.h"
#include "ads/AdsPanel.h"
#include "ads/Ads_Handler.h"
#include "ads/DailyRewardNew.h"
#include "ads/Gold.h"
#include "ads/HideNativeAd.h"
#include "ads/IconAdsWrapper.h"
#include "ads/PlaceholderName.h"
#include "ads/RemoteValues.h"
#include "ads/UserConsentManager.h"
#include "ads/VideoReward.h"
#include "ads/WatchVideoAdHandler.h"

namespace Prowler {

void RegisterAdsTypes(platform::Registry& registry) {
  // Ads_Handler, IconAdsWrapper and HideNativeAd below register fields of this enumeration.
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
  Gold::Register(registry);
  Kestrel::WatchVideoAdHandler::Register(registry);
  DailyRewardNew::Register(registry);
}

// RemoteValues drops its instance and its advert clock here, so the first delay check of a new run
// starts counting afresh.
void ResetAdsStatics() {
  AdsManagerWrapper::ResetStatics();
  RemoteValues::ResetStatics();
  VideoReward::ResetStatics();
}

}  // namespace Prowler
