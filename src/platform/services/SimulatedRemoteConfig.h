#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/RemoteConfigService.h"

namespace platform {

// Stands in for the remote-configuration service. The "server" holds the values set with
// SetServerValue; a successful fetch takes a copy of them, Activate makes that copy active. A
// fetch reports its outcome at the next frame step: failure when fetches are set to fail, else
// success. Within the cache expiry of the last successful fetch (on the wall clock) a fetch
// succeeds without taking new values.
class SimulatedRemoteConfig final : public RemoteConfigService {
 public:
  explicit SimulatedRemoteConfig(DeferredCalls& deferred) : deferred_(deferred) {}

  void SetDefaults(const RemoteValueMap& defaults) override;
  void Fetch(double cacheExpirySeconds, FetchCallback onDone) override;
  bool Activate() override;
  [[nodiscard]] std::optional<std::string> Value(std::string_view key) const override;

  void SetServerValue(std::string_view key, std::string value);
  // Whether the following fetches succeed (they do by default).
  void SetFetchSucceeds(bool succeeds) noexcept { fetchSucceeds_ = succeeds; }

 private:
  [[nodiscard]] bool CacheIsFresh(const DateTime& nowUtc, double cacheExpirySeconds) const;

  DeferredCalls& deferred_;
  bool fetchSucceeds_ = true;
  RemoteValueMap defaults_;
  RemoteValueMap server_;
  RemoteValueMap fetched_;
  RemoteValueMap active_;
  bool fetchedWaiting_ = false;  // fetched values not yet activated
  std::optional<DateTime> lastFetchUtc_;  // when the last successful fetch took the server values
};

}  // namespace platform
