#pragma once

#include "platform/core/DateTime.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The remote-values facade. This holds what pausing a level uses: the mark from which the
// minimum time between gameplay adverts is counted. Fetching remote values comes with the rest.
class RemoteValues {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::DateTime Time1ForAds;  // UTC, the last gameplay advert mark

  // Time1ForAds = now (UTC), which restarts the advert delay.
  static void setTime1ForAds();
};

}  // namespace Prowler
