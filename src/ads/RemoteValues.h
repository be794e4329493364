#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/services/RemoteConfigService.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The remote-values facade over the remote-configuration service: the remotely configured
// values with their built-in defaults, and the clock of the minimum time between gameplay
// adverts. One instance per run, created on first use; the analytics facade initialises it once
// analytics is available.
class RemoteValues {
 public:
  static constexpr const char* kAdDelayKey = "AdDelay";  // seconds between gameplay adverts
  static constexpr const char* kTutorialByPassKey = "TutorialByPass";
  static constexpr double kDefaultAdDelay = 80.0;        // seconds
  static constexpr double kFetchCacheExpiry = 60.0;      // seconds a fetched set is reused

  static void Register(platform::Registry& registry);
  static void ResetStatics();

  [[nodiscard]] static RemoteValues& Instance();

  static platform::DateTime Time1ForAds;  // UTC, the last gameplay advert mark

  bool is_initialized = false;
  platform::RemoteValueMap defaults{{kAdDelayKey, "80"}, {kTutorialByPassKey, "true"}};

  // Hands the defaults to the service, marks the advert clock and fetches the remote values
  // (activated when the fetch succeeds; other outcomes are logged and the defaults stay).
  void iniliaze();
  // The active remote value of `key`, else the service's default, else the built-in default;
  // nothing for a key that has none of them.
  [[nodiscard]] std::optional<std::string> getRemoteValue(std::string_view key) const;

  // Whether more than "AdDelay" seconds have passed since the advert clock's mark; when so, the
  // clock is marked again. Before the clock was ever marked this marks it and answers false, so
  // the first gameplay advert of a run waits a whole delay.
  [[nodiscard]] static bool isDealayCompleteForAds();
  // Time1ForAds = now (UTC), which restarts the advert delay.
  static void setTime1ForAds();

 private:
  static std::unique_ptr<RemoteValues> instance_;
  static bool adsClockMarked_;
};

}  // namespace Prowler
