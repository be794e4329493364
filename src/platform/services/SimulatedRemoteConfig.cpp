/*
 * Moves configuration values through three maps: server_ is copied to fetched_ by a fetch, and
 * fetched_ to active_ by Activate. Value looks in active_ first and then in the defaults.
 */
#include "platform/services/SimulatedRemoteConfig.h"

#include <utility>

#include "platform/core/Engine.h"

namespace platform {

void SimulatedRemoteConfig::SetDefaults(const RemoteValueMap& defaults) {
  for (const auto& [key, value] : defaults) defaults_.insert_or_assign(key, value);
}

bool SimulatedRemoteConfig::CacheIsFresh(const DateTime& nowUtc, double cacheExpirySeconds) const {
  // The limit is exclusive: with an expiry of 60 seconds, 59 elapsed seconds are fresh and 60 are
  // not. Before the first successful fetch nothing is fresh.
  return lastFetchUtc_ && DateTime::SecondsBetween(*lastFetchUtc_, nowUtc) < cacheExpirySeconds;
}

void SimulatedRemoteConfig::Fetch(double cacheExpirySeconds, FetchCallback onDone) {
  const DateTime nowUtc = Engine::Instance().clock().NowUtc();
  const FetchResult result{fetchSucceeds_ ? FetchOutcome::Success : FetchOutcome::Failure, {}};
  std::optional<RemoteValueMap> taken;
  if (result.outcome == FetchOutcome::Success && !CacheIsFresh(nowUtc, cacheExpirySeconds)) {
    // The time and the server copy are taken at the call, so a second fetch made before the
    // callback already finds the cache fresh.
    lastFetchUtc_ = nowUtc;
    taken = server_;
  }
  deferred_.Post([this, result, taken = std::move(taken), onDone = std::move(onDone)] {
    if (taken) {
      fetched_ = *taken;
      fetchedWaiting_ = true;
    }
    if (onDone) onDone(result);
  });
}

bool SimulatedRemoteConfig::Activate() {
  if (!fetchedWaiting_) return false;
  active_ = fetched_;
  fetchedWaiting_ = false;
  return true;
}

std::optional<std::string> SimulatedRemoteConfig::Value(std::string_view key) const {
  if (const auto found = active_.find(key); found != active_.end()) return found->second;
  if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
  return std::nullopt;
}

void SimulatedRemoteConfig::SetServerValue(std::string_view key, std::string value) {
  server_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace platform
