/*
 * Checks how media assets read their properties from JSON and how they report bad ones. Configure
 * returns an empty string on success and otherwise a message that starts with the path to the
 * faulty property. The tests call it directly on a bare asset, then once through the engine's
 * asset catalogue, where the same message ends up in the log.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/media/AnimationClip.h"
#include "platform/media/AudioClip.h"
#include "platform/media/Material.h"

namespace platform {
namespace {

// Each instantiation is an ordinary function with the same signature, which lets one table hold
// cases for different asset types. The asset lives just for the call; the message is all that is
// kept.
template <class AssetType>
std::string Configure(const char* json) {
  AssetType asset("Test");
  return asset.Configure(nlohmann::json::parse(json));
}

TEST(MediaAssets, CatalogueFaultsSayWhatIsWrong) {
  struct Case {
    std::string (*configure)(const char*);
    const char* json;
    const char* error;
  };
  // Faults inside an event carry its zero-based index in the list, so a bad second event is
  // reported as events[1]. Misspelt names such as "lenght" are errors too, not silently ignored.
  // An event's time is also checked against the clip: 1.2 is a valid time by itself but lies past
  // a length of 0.8.
  const Case cases[] = {
      {Configure<AudioClip>, R"({"length": -1})", "length: expected seconds, not below 0"},
      {Configure<AudioClip>, R"({"length": "long"})", "length: expected seconds, not below 0"},
      {Configure<AudioClip>, R"({"lenght": 2})", "unknown property \"lenght\""},
      {Configure<AnimationClip>, R"({"loop": 1})", "loop: expected true or false"},
      {Configure<AnimationClip>, R"({"events": {"time": 0}})", "events: expected a list of events"},
      {Configure<AnimationClip>, R"({"length": 1, "events": [{"time": 0.5}]})", "events[0]: method: missing"},
      {Configure<AnimationClip>,
       R"({"length": 1, "events": [{"time": 0.5, "method": "Hit"}, {"method": ""}]})",
       "events[1]: method: expected a method name"},
      {Configure<AnimationClip>, R"({"length": 1, "events": [{"time": -0.1, "method": "Hit"}]})",
       "events[0]: time: expected seconds, not below 0"},
      {Configure<AnimationClip>, R"({"length": 1, "events": [{"method": "Hit", "arg": [1]}]})",
       "events[0]: arg: expected a bool, number or string"},
      {Configure<AnimationClip>, R"({"length": 0.8, "events": [{"time": 1.2, "method": "Hit"}]})",
       "events[0]: time 1.2 is past the clip's length 0.8"},
      {Configure<Material>, R"({"color": [1, 0]})", "color: expected [r, g, b] or [r, g, b, a]"},
      {Configure<Material>, R"({"color": [1, 0, 0, 1, 1]})", "color: expected [r, g, b] or [r, g, b, a]"},
      {Configure<Material>, R"({"mainTextureOffset": [0, "x"]})", "mainTextureOffset: expected [x, y]"},
      {Configure<Material>, R"({"mainTexture": 3})", "mainTexture: expected a texture name"},
      {Configure<Material>, R"({"colour": [1, 1, 1]})", "unknown property \"colour\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(c.configure(c.json), c.error);
  }
}

TEST(MediaAssets, ClipEventsAreKeptInTimeOrder) {
  AnimationClip clip("Punch");
  // The list is out of order on purpose: times 0.9, 0.2, 0.9 must come out as Wind, End, Recover.
  // Sorting has to be stable, or the two events at 0.9 could swap.
  ASSERT_EQ(clip.Configure(nlohmann::json::parse(R"({ "length": 1, "events": [
    { "time": 0.9, "method": "End" }, { "time": 0.2, "method": "Wind", "arg": "left" },
    { "time": 0.9, "method": "Recover" } ] })")),
            "");
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].method, "Wind");
  EXPECT_EQ(clip.events()[0].argument.ToString(), "left");
  EXPECT_EQ(clip.events()[1].method, "End") << "events at the same time keep their order";
  EXPECT_EQ(clip.events()[2].method, "Recover");
}

TEST(MediaAssets, CatalogueFaultIsLoggedWhenTheAssetIsFirstUsed) {
  Engine engine;
  engine.assets().SetCatalog(nlohmann::json::parse(R"({ "AudioClip": { "Siren": { "length": -2 } } })"));
  // A faulty entry still yields an asset, so callers don't get null. The bad length is not applied
  // and stays at 0, and the fault is logged once with the asset's type and name in front.
  std::shared_ptr<AudioClip> siren = engine.assets().Get<AudioClip>("Siren");
  ASSERT_NE(siren, nullptr);
  EXPECT_EQ(siren->length(), 0.0f);
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_NE(engine.log().Lines()[0].find("AudioClip/Siren: length: expected seconds, not below 0"),
            std::string::npos);
}

}  // namespace
}  // namespace platform
