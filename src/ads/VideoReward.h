#pragma once

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The rewarded-video offer. This holds what the level reward sets: the cash of the last level
// reward, which the double-reward video pays once more. The offers come with the rest of it.
class VideoReward : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static int RewardToDouble;  // cash
};

}  // namespace Prowler
