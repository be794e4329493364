#include "ads/VideoReward.h"

#include "platform/core/Registry.h"

namespace Prowler {

int VideoReward::RewardToDouble = 0;

void VideoReward::Register(platform::Registry& r) {
  r.Component<VideoReward>("Prowler::VideoReward").Static("RewardToDouble", &VideoReward::RewardToDouble);
}

void VideoReward::ResetStatics() { RewardToDouble = 0; }

}  // namespace Prowler
