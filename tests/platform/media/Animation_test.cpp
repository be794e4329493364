/*
 * Plays clips from a small JSON catalog on an engine stepped by hand, and reads from an
 * EventRecorder which messages arrived and when. The tests follow clip events through normal play,
 * loops, long frames and a stop from inside an event, then compare freezing by disabling with
 * restarting by hiding and showing.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "platform/media/Animation.h"

namespace platform {
namespace {

class AnimationTest : public ::testing::Test {
 protected:
  // Punch lists its event at 0.8 before the one at 0.3, so the tests also show that events fire in
  // time order and not in catalog order.
  AnimationTest() {
    engine.assets().SetCatalog(nlohmann::json::parse(R"({ "AnimationClip": {
      "Punch": { "length": 0.8,
                 "events": [{ "time": 0.8, "method": "End" }, { "time": 0.3, "method": "Hit" }] },
      "Swing": { "length": 0.5, "loop": true, "events": [{ "time": 0, "method": "Hit" }] },
      "Sting": { "length": 0.4, "events": [{ "time": 0.2, "method": "Damage", "arg": 12.5 }] }
    } })"));
  }

  // An animated object with a recorder; its Animation plays `clipName` automatically.
  Animation& MakeAnimated(std::string_view clipName) {
    GameObject& o = engine.CreateObject("Fighter");
    // The object stays inactive until the clip is set, because automatic play starts on activation
    // and needs the clip by then.
    o.SetActive(false);
    recorder = &o.AddComponent<EventRecorder>();
    auto& animation = o.AddComponent<Animation>();
    animation.clip = engine.assets().Get<AnimationClip>(clipName);
    o.SetActive(true);
    return animation;
  }
  void Run(int frames, double seconds = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Step(seconds);
  }

  Engine engine{EventRecorder::MakeRegistry()};
  EventRecorder* recorder = nullptr;
};

TEST_F(AnimationTest, EventsArriveAsMessagesAtTheirTimesAndAtTheEnd) {
  Animation& animation = MakeAnimated("Punch");
  EXPECT_TRUE(animation.IsPlaying());
  // Ten steps of 0.1 s run past the 0.8 s length, so a repeated End would show up as well.
  Run(10);
  ASSERT_EQ(recorder->Methods(), (std::vector<std::string>{"Hit", "End"}));
  EXPECT_NEAR(recorder->entries[0].time, 0.3, 1e-6);
  EXPECT_NEAR(recorder->entries[1].time, 0.8, 1e-6);
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, EventPassesItsArgument) {
  MakeAnimated("Sting");
  Run(5);
  ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"Damage"});
  EXPECT_FLOAT_EQ(recorder->entries[0].argument, 12.5f);
}

TEST_F(AnimationTest, LoopingClipFiresItsEventsEveryRound) {
  Animation& animation = MakeAnimated("Swing");
  Run(12);  // 1.2 s: rounds start at 0, 0.5 and 1.0
  EXPECT_EQ(recorder->Methods().size(), 3u);
  EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(AnimationTest, LongFrameFiresEveryEventPassed) {
  Animation& animation = MakeAnimated("Punch");
  // A single 2 s step jumps over both 0.3 and 0.8; neither event may be lost, and their order must
  // hold.
  Run(1, 2.0);
  EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"Hit", "End"}));
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ReceiverStoppingTheAnimationEndsItThere) {
  Animation& animation = MakeAnimated("Punch");
  recorder->onEvent = [&](const std::string& method) {
    // Stop is called while the animation is sending its events, so the playback code must cope
    // with its state changing during the call.
    if (method == "Hit") animation.Stop();
  };
  Run(10);
  EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"Hit"});
}

TEST_F(AnimationTest, PlaysNamedClipsFromItsList) {
  Animation& animation = MakeAnimated("Punch");
  // Sting is only in the list; the default clip is still Punch.
  animation.clips.push_back(engine.assets().Get<AnimationClip>("Sting"));
  EXPECT_TRUE(animation.Play("Sting"));
  EXPECT_TRUE(animation.IsPlaying("Sting"));
  EXPECT_FALSE(animation.IsPlaying("Punch"));
  EXPECT_FALSE(animation.Play("Kick"));
  EXPECT_TRUE(animation.IsPlaying("Sting")) << "an unknown name leaves the playing clip alone";
  // 0.5 s would reach Hit at 0.3 if Punch were still playing; only Damage at 0.2 may arrive.
  Run(5);
  EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"Damage"});
}

TEST_F(AnimationTest, DisabledAnimationIsFrozen) {
  Animation& animation = MakeAnimated("Punch");
  Run(2);
  // Turned off so that enabling resumes at 0.2 instead of starting the default clip over. One more
  // step then reaches Hit at 0.3.
  animation.playAutomatically = false;
  animation.SetEnabled(false);
  Run(10);
  EXPECT_TRUE(recorder->entries.empty());
  animation.SetEnabled(true);
  EXPECT_NEAR(animation.time(), 0.2f, 1e-5f);
  Run(1);
  EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"Hit"});
}

TEST_F(AnimationTest, ShowingAgainRestartsTheDefaultClip) {
  Animation& animation = MakeAnimated("Punch");
  Run(10);
  ASSERT_FALSE(animation.IsPlaying());
  // The clip has already ended here, so hiding and showing plays it from the start and sends both
  // events a second time.
  animation.gameObject().SetActive(false);
  animation.gameObject().SetActive(true);
  EXPECT_TRUE(animation.IsPlaying());
  Run(10);
  EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"Hit", "End", "Hit", "End"}));
}

TEST_F(AnimationTest, WithoutPlayAutomaticallyWaitsForPlay) {
  GameObject& o = engine.CreateObject("Door");
  o.SetActive(false);
  auto& animation = o.AddComponent<Animation>();
  animation.playAutomatically = false;
  animation.clip = engine.assets().Get<AnimationClip>("Punch");
  o.SetActive(true);
  EXPECT_FALSE(animation.IsPlaying());
  // Play without a name starts the clip held in `clip`.
  EXPECT_TRUE(animation.Play());
  EXPECT_TRUE(animation.IsPlaying());
}

}  // namespace
}  // namespace platform
