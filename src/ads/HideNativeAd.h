#pragma once

#include "ads/PlaceholderName.h"
#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// Keeps native adverts hidden while its screen comes up: asks the SDK to hide them 0.1 s after
// the object is shown and then every 0.5 s, stopping at each 20th request. The count is never
// reset, so a later showing stops at the next multiple of 20.
class HideNativeAd : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  int counter = 0;  // hide requests made so far
  PlaceholderName index = PlaceholderName::Default;  // not consulted

  void HideNativeNow();

 protected:
  void OnEnable() override;
};

}  // namespace Prowler
