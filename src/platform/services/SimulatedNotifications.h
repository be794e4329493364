#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/NotificationService.h"

namespace platform {

// Stands in for the local-notification service: every request is written to the
// "notifications" journal. A notification on a channel never registered is recorded too, with a
// warning in the debug log, since the device would drop it.
class SimulatedNotifications final : public NotificationService {
 public:
  static constexpr std::string_view kChannel = "notifications";

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;

 private:
  std::set<std::string, std::less<>> channelIds_;
};

}  // namespace platform
