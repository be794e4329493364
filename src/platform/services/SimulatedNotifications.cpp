/*
 * Journals channel registrations and scheduled notifications, and remembers the registered channel
 * ids so that Schedule can warn about an unknown one.
 */
#include "platform/services/SimulatedNotifications.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/services/ServiceJournal.h"

namespace platform {

void SimulatedNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again leaves one entry in the set but writes another journal line.
  channelIds_.insert(channel.id);
  ServiceJournal::Write(kChannel, fmt::format("channel {} {} {} {}", channel.id, ServiceJournal::Quote(channel.name),
                                              ServiceJournal::Quote(channel.description), channel.importance));
}

void SimulatedNotifications::Schedule(const Notification& notification) {
  // The check only warns and does not return, so the request below is journalled either way.
  if (!channelIds_.contains(notification.channelId))
    Debug::LogWarning(fmt::format("notifications: channel {} is not registered", notification.channelId));
  ServiceJournal::Write(kChannel, fmt::format("schedule {} {} {} {}", notification.channelId,
                                              ServiceJournal::Quote(notification.title),
                                              ServiceJournal::Quote(notification.text), notification.fireInMinutes));
}

}  // namespace platform
