#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Whether the analytics SDK's dependencies are in place on this device.
enum class AnalyticsStatus { Available, Unavailable };

// The status by name, "Available" or "Unavailable".
[[nodiscard]] std::string_view ToString(AnalyticsStatus status) noexcept;

// The analytics SDK as the game uses it: events carry a name only.
class AnalyticsService {
 public:
  using CheckCallback = std::function<void(AnalyticsStatus)>;

  virtual ~AnalyticsService() = default;

  // Checks (and where it can, fixes) the SDK's dependencies; `onDone` gets the status later,
  // never during this call.
  virtual void CheckDependencies(CheckCallback onDone) = 0;
  virtual void EnableCollection() = 0;
  virtual void LogEvent(std::string_view name) = 0;
  // The SDK's predefined login event.
  virtual void LogLogin() = 0;
};

}  // namespace platform
