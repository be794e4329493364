/*
 * Checks what the simulated device records, which links it agrees to open, and how application
 * details are loaded from JSON and handed to it. Accepted links go to the "links" journal channel
 * and refused ones to the log, so the link test reads both. Loading fills an AppInfo or returns an
 * error text, and the device returns the details only after SetAppInfo.
 */
#include "platform/services/SimulatedDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"

namespace platform {
namespace {

using servicetest::TempFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class DeviceTest : public servicetest::ServiceTest {
 protected:
  SimulatedDevice& device = Sim<SimulatedDevice>(services.device());
};

TEST_F(DeviceTest, DeviceRequestsAreRecorded) {
  device.KeepScreenAwake();
  device.Vibrate();
  // Quit sets a flag and a journal line but does not end the process, so the test can go on to
  // read both.
  EXPECT_FALSE(device.quitRequested());
  device.Quit();
  EXPECT_TRUE(device.quitRequested());
  EXPECT_THAT(JournalLines("device"), ElementsAre("screen-awake", "vibrate", "quit"));
}

TEST_F(DeviceTest, OnlyWebAndStoreLinksOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  const std::vector<Case> cases{
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"market://details?id=com.kestrelgames.prowler", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"file:///etc/passwd", false},
      {"javascript://alert(1)", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nquit", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Each case expects exact journal and log contents, so both must start empty.
    engine.journal().Clear();
    engine.log().Clear();
    device.OpenUrl(c.url);
    if (c.opens) {
      EXPECT_THAT(JournalLines("links"), ElementsAre(std::string("open ") + c.url));
      EXPECT_THAT(LogLines(), IsEmpty());
    } else {
      EXPECT_THAT(JournalLines("links"), IsEmpty());
      // This has to be an ASSERT, since front() on an empty vector is undefined.
      ASSERT_THAT(LogLines(), SizeIs(1));
      EXPECT_THAT(LogLines().front(), HasSubstr("error: links: refused to open"));
    }
  }
}

TEST_F(DeviceTest, TheApplicationsOwnFileGivesItsVersionAndIdentifier) {
  AppInfo info;
  ASSERT_EQ(LoadAppInfo(PROWLER_DATA_DIR "/app.json", info), "");
  EXPECT_FALSE(info.version.empty());
  EXPECT_THAT(info.identifier, HasSubstr("."));

  EXPECT_THAT(info.storeDetailsPrefix, StartsWith("https://"));
  EXPECT_THAT(info.developerPage, StartsWith("https://"));
  EXPECT_THAT(info.privacyPolicy, StartsWith("https://"));

  device.SetAppInfo(info);
  EXPECT_EQ(device.version(), info.version);
  EXPECT_EQ(device.identifier(), info.identifier);
  EXPECT_EQ(device.storeDetailsPrefix(), info.storeDetailsPrefix);
  EXPECT_EQ(device.developerPage(), info.developerPage);
  EXPECT_EQ(device.privacyPolicy(), info.privacyPolicy);
}

TEST_F(DeviceTest, AppInfoFaultsAreReportedAndKeepTheEarlierValues) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Each text has one missing, mistyped or empty field, or the wrong shape. A top-level array has
  // no named fields, so it is reported as a fault in "version".
  const std::vector<Case> cases{
      {R"({"version": "2.0"})", "\"identifier\" must be a non-empty string"},
      {R"({"version": 2, "identifier": "com.example"})", "\"version\" must be"},
      {R"({"version": "2.0", "identifier": ""})", "\"identifier\" must be"},
      {R"({"version": "2.0", "identifier": "com.example", "developerPage": "d", "privacyPolicy": "p"})",
       "\"storeDetailsPrefix\" must be"},
      {R"({"version": "2.0", "identifier": "com.example", "storeDetailsPrefix": "s", "privacyPolicy": "p"})",
       "\"developerPage\" must be"},
      {R"({"version": "2.0", "identifier": "com.example", "storeDetailsPrefix": "s", "developerPage": "d",
           "privacyPolicy": 3})",
       "\"privacyPolicy\" must be"},
      {R"(["2.0"])", "\"version\" must be"},
      {R"({"version": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TempFile file(c.text);
    // Starting from filled values makes a partial load visible. Several texts carry a valid
    // version "2.0" and fail on a later field, so assigning fields while still checking them would
    // leave "2.0" here instead of "1.0".
    AppInfo info{"1.0", "com.example.before", "https://store/", "https://maker", "https://privacy"};
    const std::string error = LoadAppInfo(file.path(), info);
    EXPECT_THAT(error, HasSubstr(file.path().string()));
    EXPECT_THAT(error, HasSubstr(c.fault));
    EXPECT_EQ(info.version, "1.0");
    EXPECT_EQ(info.identifier, "com.example.before");
  }
}

}  // namespace
}  // namespace platform
