#pragma once

#include <string_view>

namespace Prowler {

// The menus' way to the advert gateway of the ads subsystem (`Prowler::AdsManagerWrapper`),
// reached through its registered name and its class-wide `Instance`; placements are the value
// names of `Prowler::PlaceholderName` ("MainMenu", "OnSuccess"). In a run without a live gateway
// no advert is requested, as when the SDK is absent.
class AdsGateway {
 public:
  // True when the gateway took the request.
  static bool ShowInterstitial(std::string_view placement);
  static bool ShowBanner(std::string_view placement);
  // Whether the ad mediation SDK has started.
  [[nodiscard]] static bool IsSdkInitialized();
};

}  // namespace Prowler
