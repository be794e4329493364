/*
 * Checks the journal lines that the simulated notification service writes for channels and
 * scheduled notifications. Identifiers and numbers are written bare and texts in quotes, with
 * escapes that keep a quote inside a text apart from its end. A missing channel does not stop
 * scheduling; it only adds a log warning.
 */
#include "platform/services/SimulatedNotifications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceTest.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NotificationsTest : public servicetest::ServiceTest {
 protected:
  NotificationService& notifications = services.notifications();
};

TEST_F(NotificationsTest, ChannelsAndScheduledNotificationsAreRecordedWithQuotedTexts) {
  notifications.RegisterChannel({"2222", "Default Channel", "Generic notifications", 3});
  notifications.Schedule({"2222", "Survival Mode", "Come back and explore our new Survival Mode", 1440});
  EXPECT_THAT(JournalLines("notifications"),
              ElementsAre(R"(channel 2222 "Default Channel" "Generic notifications" 3)",
                          R"(schedule 2222 "Survival Mode" "Come back and explore our new Survival Mode" 1440)"));
  EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(NotificationsTest, QuotesAndBackslashesInTextsAreEscaped) {
  // The journal puts a backslash before each quote and each backslash, so the three characters a\b
  // are written as four. The default importance appears as 3.
  notifications.RegisterChannel({"3333", R"(Say "hi")", R"(a\b)", NotificationChannel::kDefaultImportance});
  EXPECT_THAT(JournalLines("notifications"), ElementsAre(R"(channel 3333 "Say \"hi\"" "a\\b" 3)"));
}

TEST_F(NotificationsTest, ANotificationOnAnUnregisteredChannelIsRecordedWithAWarning) {
  notifications.Schedule({"9999", "Open World", "", 2880});
  EXPECT_THAT(JournalLines("notifications"), ElementsAre(R"(schedule 9999 "Open World" "" 2880)"));
  EXPECT_THAT(LogLines(), ElementsAre("warning: notifications: channel 9999 is not registered"));
}

}  // namespace
}  // namespace platform
