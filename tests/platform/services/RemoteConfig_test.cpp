/*
 * Checks the layers behind a remote setting: defaults, values fetched from the simulated server,
 * and the fallback passed to each read. A value set on the server has to be fetched, delivered by
 * an engine step and then activated before reads return it. The tests follow that path, break it
 * with failed and cached fetches, and check that defaults loaded from a JSON file are taken whole
 * or not at all.
 */
#include "platform/services/SimulatedRemoteConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "platform/services/RemoteDefaults.h"

namespace platform {
namespace {

using servicetest::kFrame;
using servicetest::TempFile;
using ::testing::HasSubstr;

class RemoteConfigTest : public servicetest::ServiceTest {
 protected:
  // Fetches with the given cache expiry and steps one frame; the outcome that was reported.
  std::optional<FetchOutcome> FetchNow(double cacheExpirySeconds = 60.0) {
    std::optional<FetchOutcome> outcome;
    // The callback runs inside the Step below, while the captured local is still alive. Without a
    // reply the result stays empty, which equals neither Success nor Failure.
    remote.Fetch(cacheExpirySeconds, [&](const FetchResult& result) { outcome = result.outcome; });
    engine.Step(kFrame);
    return outcome;
  }

  SimulatedRemoteConfig& remote = Sim<SimulatedRemoteConfig>(services.remote());
};

TEST_F(RemoteConfigTest, TypedReadsConvertTheTextOrFallBack) {
  struct Case {
    const char* text;
    bool asBool;
    long long asLong;
    double asDouble;
  };
  // The fallbacks are true, -1 and -1.5, so a failed conversion shows.
  const std::vector<Case> cases{
      {"80", true, 80, 80.0},     {"0", false, 0, 0.0},      {"2.5", true, -1, 2.5},
      {"true", true, -1, -1.5},   {"FALSE", false, -1, -1.5}, {"off", false, -1, -1.5},
      {"Yes", true, -1, -1.5},    {"", true, -1, -1.5},       {"12abc", true, -1, -1.5},
      {"-7", true, -7, -7.0},
  };
  // A conversion must use the whole text. "12abc" therefore gives the fallbacks -1 and -1.5, and
  // "2.5" reads as 2.5 but gives -1 as a long. With true as the fallback, a false result can only
  // come from the text, as for "0", "FALSE" and "off".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Setting the same key again replaces its text, so one service serves all the rows.
    remote.SetDefaults({{"Key", c.text}});
    EXPECT_EQ(remote.GetBool("Key", true), c.asBool);
    EXPECT_EQ(remote.GetLong("Key", -1), c.asLong);
    EXPECT_DOUBLE_EQ(remote.GetDouble("Key", -1.5), c.asDouble);
    EXPECT_EQ(remote.GetString("Key", "fallback"), c.text);
  }
}

TEST_F(RemoteConfigTest, AKeyWithoutValueReadsItsFallback) {
  EXPECT_FALSE(remote.Value("Missing").has_value());
  EXPECT_TRUE(remote.GetBool("Missing", true));
  EXPECT_EQ(remote.GetLong("Missing", 4), 4);
  // With no fallback argument a missing key reads as zero.
  EXPECT_EQ(remote.GetDouble("Missing"), 0.0);
  EXPECT_EQ(remote.GetString("Missing", "none"), "none");
}

TEST_F(RemoteConfigTest, SetDefaultsAddsAndReplacesKeys) {
  remote.SetDefaults({{"AdDelay", "80"}, {"TutorialByPass", "true"}});
  // The second call merges with the first: AdDelay goes from 80 to 30 and TutorialByPass, which it
  // does not name, stays.
  remote.SetDefaults({{"AdDelay", "30"}});
  EXPECT_EQ(remote.GetLong("AdDelay"), 30);
  EXPECT_TRUE(remote.GetBool("TutorialByPass"));
}

TEST_F(RemoteConfigTest, FetchedValuesServeOnlyOnceActivated) {
  remote.SetDefaults({{"AdDelay", "80"}, {"TutorialByPass", "true"}});
  remote.SetServerValue("AdDelay", "20");
  std::optional<FetchOutcome> outcome;
  remote.Fetch(60.0, [&](const FetchResult& result) { outcome = result.outcome; });
  EXPECT_FALSE(outcome.has_value());
  // The fetch has not been answered yet, so there is nothing to activate.
  EXPECT_FALSE(remote.Activate());
  engine.Step(kFrame);
  EXPECT_EQ(outcome, FetchOutcome::Success);
  // The fetched 20 is held back, and reads still give the default 80 until Activate succeeds.
  EXPECT_EQ(remote.GetDouble("AdDelay"), 80.0);
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.GetDouble("AdDelay"), 20.0);
  // The server has no value for this key, so activation leaves its default readable.
  EXPECT_TRUE(remote.GetBool("TutorialByPass"));
  // The first activation used up the fetched values, so a second one reports no change.
  EXPECT_FALSE(remote.Activate());
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaultsInForce) {
  remote.SetDefaults({{"AdDelay", "80"}});
  remote.SetServerValue("AdDelay", "20");
  remote.SetFetchSucceeds(false);
  EXPECT_EQ(FetchNow(), FetchOutcome::Failure);
  EXPECT_FALSE(remote.Activate());
  EXPECT_EQ(remote.GetLong("AdDelay"), 80);

  // A failed fetch does not count for the cache expiry: this one takes the value although the test
  // has not advanced the clock.
  remote.SetFetchSucceeds(true);
  EXPECT_EQ(FetchNow(), FetchOutcome::Success);
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.GetLong("AdDelay"), 20);
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryTakesNoNewValues) {
  remote.SetServerValue("AdDelay", "20");
  ASSERT_EQ(FetchNow(60.0), FetchOutcome::Success);
  ASSERT_TRUE(remote.Activate());

  // The new value arrives at the server inside the 60 seconds. The fetch still reports Success but
  // brings nothing, so Activate returns false and reads stay at 20.
  remote.SetServerValue("AdDelay", "40");
  EXPECT_EQ(FetchNow(60.0), FetchOutcome::Success);
  EXPECT_FALSE(remote.Activate());
  EXPECT_EQ(remote.GetLong("AdDelay"), 20);

  // The age of the last fetch is measured on the engine's wall clock. An age equal to the expiry
  // is enough for a new fetch, so advancing by 60 with an expiry of 60 brings 40.
  Sim<ManualWallClock>(engine.clock()).Advance(60.0);
  EXPECT_EQ(FetchNow(60.0), FetchOutcome::Success);
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.GetLong("AdDelay"), 40);
}

TEST_F(RemoteConfigTest, DefaultsLoadFromAJsonFile) {
  const TempFile file(R"({"AdDelay": 80, "TutorialByPass": true, "Greeting": "hi", "Ratio": 0.25})");
  EXPECT_EQ(LoadRemoteDefaults(file.path(), remote), "");
  EXPECT_EQ(remote.GetLong("AdDelay"), 80);
  EXPECT_TRUE(remote.GetBool("TutorialByPass"));
  EXPECT_EQ(remote.GetString("Greeting"), "hi");
  EXPECT_DOUBLE_EQ(remote.GetDouble("Ratio"), 0.25);
}

TEST_F(RemoteConfigTest, ABadDefaultsFileIsReportedAndSetsNothing) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const std::vector<Case> cases{
      {R"({"AdDelay": 80,)", "not valid JSON"},
      {R"([1, 2])", "expected an object"},
      {R"({"AdDelay": 80, "List": [1]})", "\"List\" must be a boolean, number or string"},
      {R"({"AdDelay": 80, "Nothing": null})", "\"Nothing\" must be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TempFile file(c.text);
    const std::string error = LoadRemoteDefaults(file.path(), remote);
    EXPECT_THAT(error, HasSubstr(file.path().string()));
    EXPECT_THAT(error, HasSubstr(c.fault));
    // Two of the texts hold a valid AdDelay before the faulty member, so the whole file must be
    // checked before the first default is set.
    EXPECT_FALSE(remote.Value("AdDelay").has_value());
  }
  EXPECT_THAT(LoadRemoteDefaults("/nonexistent/remote-config.json", remote), HasSubstr("cannot be read"));
}

}  // namespace
}  // namespace platform
