#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace platform {

// Remote values by key, as text; typed reads convert them.
using RemoteValueMap = std::map<std::string, std::string, std::less<>>;

enum class FetchOutcome { Success, Failure, Throttled, Cancelled };

struct FetchResult {
  FetchOutcome outcome = FetchOutcome::Success;
  DateTime throttledUntil;  // UTC; meaningful when the outcome is Throttled
};

// The remote-configuration service as the game uses it. A read sees the activated fetched value
// of a key, else its default.
class RemoteConfigService {
 public:
  using FetchCallback = std::function<void(const FetchResult&)>;

  virtual ~RemoteConfigService() = default;

  // Adds the given defaults, replacing those already set for the same keys.
  virtual void SetDefaults(const RemoteValueMap& defaults) = 0;
  // Fetches the remote values, reusing the last fetched ones when they are younger than
  // `cacheExpirySeconds`; `onDone` gets the outcome later, never during this call.
  virtual void Fetch(double cacheExpirySeconds, FetchCallback onDone) = 0;
  // Makes the values of the last successful fetch the active ones. False when no fetched values
  // were waiting.
  virtual bool Activate() = 0;
  // The active value of `key`, else its default, else nothing.
  [[nodiscard]] virtual std::optional<std::string> Value(std::string_view key) const = 0;

  // Typed reads: `fallback` when the key has no value or its text is not of that type. Booleans
  // read "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", in any case.
  [[nodiscard]] bool GetBool(std::string_view key, bool fallback = false) const;
  [[nodiscard]] long long GetLong(std::string_view key, long long fallback = 0) const;
  [[nodiscard]] double GetDouble(std::string_view key, double fallback = 0.0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string fallback = {}) const;
};

}  // namespace platform
