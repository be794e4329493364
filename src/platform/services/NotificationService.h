#pragma once

#include <string>

namespace platform {

// A channel that local notifications are posted on.
struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;  // the device's importance level, 0 (none) to 5 (highest)
};

// A titled notification to fire some minutes from now.
struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  int fireInMinutes = 0;
};

// The device's local-notification service.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
};

}  // namespace platform
