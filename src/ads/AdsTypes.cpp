#include "ads/AdsTypes.h"

#include "ads/RemoteValues.h"
#include "ads/VideoReward.h"

namespace Prowler {

void RegisterAdsTypes(platform::Registry& registry) {
  RemoteValues::Register(registry);
  VideoReward::Register(registry);
}

void ResetAdsStatics() {
  RemoteValues::ResetStatics();
  VideoReward::ResetStatics();
}

}  // namespace Prowler
