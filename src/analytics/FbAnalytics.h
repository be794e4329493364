#pragma once

#include <queue>
#include <string>

#include "platform/services/AnalyticsService.h"
#include "util/Singleton.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The analytics facade: the one way the game reports events. Created, it asks the analytics SDK
// to check its dependencies; once they are available it enables collection, sends the login
// event and starts the remote values. Until then every event is dropped, not queued. One for the
// run (created on first use when no scene holds one).
class FbAnalytics : public Kestrel::Singleton<FbAnalytics> {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  platform::AnalyticsStatus dependencyStatus = platform::AnalyticsStatus::Unavailable;  // from the check
  bool sdkReady = false;  // true once collection is enabled; events are sent only then
  std::queue<std::string> logEvents;  // created empty; nothing is queued in it
  bool IsLogEnabled = true;           // not consulted
  bool InitSuccessful = false;        // not used

  // Sends an event named `info` when the SDK is ready; drops it otherwise.
  void LogEvent(const std::string& info);
  // Sends the SDK's predefined login event.
  void AnalyticsLogin();

 protected:
  void OnAwake() override;

 private:
  void OnDependencyCheck(platform::AnalyticsStatus status);
  // RemoteValues.Instance.iniliaze(), through the registry: the remote-values facade belongs to
  // the advert subsystem.
  static void StartRemoteValues();
};

}  // namespace Prowler
