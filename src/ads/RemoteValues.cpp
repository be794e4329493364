/*
 * Serves remote settings with built-in fallbacks and keeps the clock that spaces out adverts.
 * iniliaze sets the defaults, starts the clock and requests a fetch whose values are activated
 * only on success. The clock is static and works without that call, since the first delay check
 * starts it if need be.
 */
#include "ads/RemoteValues.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/services/Services.h"

namespace Prowler {

namespace {

platform::RemoteConfigService& Remote() { return platform::Services::Of(platform::Engine::Instance()).remote(); }

void OnFetchDone(platform::RemoteConfigService& remote, const platform::FetchResult& result) {
  switch (result.outcome) {
    case platform::FetchOutcome::Success:
      remote.Activate();
      return;
    case platform::FetchOutcome::Cancelled:
      platform::Debug::Log("Fetch canceled.");
      return;
    case platform::FetchOutcome::Failure:
      platform::Debug::Log("Fetch encountered an error.");
      return;
    case platform::FetchOutcome::Throttled:
      platform::Debug::Log("Fetch throttled until " + result.throttledUntil.ToString());
      return;
  }
}

}  // namespace

platform::DateTime RemoteValues::Time1ForAds;
std::unique_ptr<RemoteValues> RemoteValues::instance_;
// Tells a clock that was never started from one that holds a time.
bool RemoteValues::adsClockMarked_ = false;

void RemoteValues::Register(platform::Registry& r) {
  r.Class<RemoteValues>("Prowler::RemoteValues")
      .StaticMethod("iniliaze", +[] { Instance().iniliaze(); })
      .StaticMethod("isDealayCompleteForAds", &RemoteValues::isDealayCompleteForAds)
      .StaticMethod("setTime1ForAds", &RemoteValues::setTime1ForAds);
}

void RemoteValues::ResetStatics() {
  Time1ForAds = platform::DateTime{};
  instance_.reset();
  adsClockMarked_ = false;
}

RemoteValues& RemoteValues::Instance() {
  if (!instance_) instance_ = std::make_unique<RemoteValues>();
  return *instance_;
}

void RemoteValues::iniliaze() {
  platform::RemoteConfigService& remote = Remote();
  remote.SetDefaults(defaults);
  setTime1ForAds();
  // The callback keeps a reference to the service, which must therefore outlive the fetch.
  remote.Fetch(kFetchCacheExpiry, [&remote](const platform::FetchResult& result) { OnFetchDone(remote, result); });
  // Means that the fetch was requested, not that its values have arrived.
  is_initialized = true;
}

std::optional<std::string> RemoteValues::getRemoteValue(std::string_view key) const {
  // A remote value wins over the built-in one; a key known to neither gives nullopt.
  if (std::optional<std::string> value = Remote().Value(key)) return value;
  const auto builtIn = defaults.find(key);
  if (builtIn == defaults.end()) return std::nullopt;
  return builtIn->second;
}

bool RemoteValues::isDealayCompleteForAds() {
  if (!adsClockMarked_) {
    setTime1ForAds();
    return false;
  }
  const double elapsed = platform::DateTime::SecondsBetween(Time1ForAds, platform::Engine::Instance().clock().NowUtc());
  // The delay must be exceeded: at 30 s, an elapsed 30.0 is refused and 30.5 passes.
  if (elapsed <= Remote().GetDouble(kAdDelayKey, kDefaultAdDelay)) return false;
  // A passing check uses up the delay, so asking again at once gives false for a positive delay,
  // whether or not an advert was shown.
  setTime1ForAds();
  return true;
}

void RemoteValues::setTime1ForAds() {
  Time1ForAds = platform::Engine::Instance().clock().NowUtc();
  adsClockMarked_ = true;
}

}  // namespace Prowler
