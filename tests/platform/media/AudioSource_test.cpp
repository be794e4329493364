/*
 * Checks when an AudioSource counts as playing, using clips that have only a length and an engine
 * stepped by hand. The clip and the one-shots are timed separately, and the source plays as long
 * as either has time left. Further tests cover looping, time scale, pausing, muting, hiding, and
 * access through messages and the type registry.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Messages.h"
#include "platform/media/AudioSource.h"

namespace platform {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    engine.assets().SetCatalog(nlohmann::json::parse(R"({
      "AudioClip": { "Siren": { "length": 1.0 }, "Click": { "length": 0.25 }, "Bang": { "length": 0.8 } }
    })"));
  }

  // A source that does not play by itself, with the one-second siren.
  AudioSource& MakeSource() {
    auto& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
    // Cleared so that each test starts the source with its own call.
    source.playOnAwake = false;
    source.clip = Clip("Siren");
    return source;
  }
  std::shared_ptr<AudioClip> Clip(std::string_view name) { return engine.assets().Get<AudioClip>(name); }
  // 0.25 is exact in binary, so four default steps make exactly the one second of the siren.
  void Run(int frames, double seconds = 0.25) {
    for (int i = 0; i < frames; ++i) engine.Step(seconds);
  }

  Engine engine;
};

TEST_F(AudioSourceTest, PlaysItsClipForTheClipLength) {
  AudioSource& source = MakeSource();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  Run(3);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.75f);
  // The fourth step reaches the length; playing ends and the position goes back to zero instead of
  // staying at 1.0.
  Run(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, ClipLengthGivenAsFloatEndsOnTime) {
  AudioSource& source = MakeSource();
  // As a float, 0.8 is about 0.800000012, slightly more than four steps of 0.2 add up to. An exact
  // comparison would keep the source playing for a fifth step.
  source.clip = Clip("Bang");
  source.Play();
  Run(3, 0.2);
  EXPECT_TRUE(source.IsPlaying());
  Run(1, 0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
  AudioSource& source = MakeSource();
  source.Play();
  Run(3);
  // Play at 0.75 starts from zero again. Without that, the first of the next three steps would end
  // the clip.
  source.Play();
  Run(3);
  EXPECT_TRUE(source.IsPlaying());
  Run(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
  AudioSource& source = MakeSource();
  source.loop = true;
  source.Play();
  // 10.25 s is ten full rounds of the siren plus 0.25 s, the position expected below.
  Run(41);  // 10.25 seconds
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaybackFollowsGameTime) {
  AudioSource& source = MakeSource();
  // At half speed a 0.25 s step moves the clip 0.125 s, so the siren needs eight steps instead of
  // four.
  engine.time().timeScale = 0.5f;
  source.Play();
  Run(7);  // 1.75 s of real time, 0.875 s of game time
  EXPECT_TRUE(source.IsPlaying());
  Run(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotCountsAsPlayingForItsOwnLength) {
  AudioSource& source = MakeSource();
  source.PlayOneShot(Clip("Click"));
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.time(), 0.0f) << "a one-shot does not move the clip's position";
  Run(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotOutlastingTheClipKeepsTheSourcePlaying) {
  AudioSource& source = MakeSource();
  // The clip is over after one step, while the siren started as a one-shot lasts four and alone
  // keeps the source playing.
  source.clip = Clip("Click");
  source.Play();
  source.PlayOneShot(Clip("Siren"));
  Run(2);
  EXPECT_TRUE(source.IsPlaying());
  Run(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsClipAndOneShots) {
  AudioSource& source = MakeSource();
  source.loop = true;
  source.Play();
  source.PlayOneShot(Clip("Siren"));
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  // One more step makes sure that neither the loop nor the one-shot comes back after Stop.
  Run(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
  AudioSource& source = MakeSource();
  source.Play();
  // The click runs out before the pause, so only the siren, at 0.5, is left to hold.
  source.PlayOneShot(Clip("Click"));
  Run(2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  // Five seconds pass while paused, far more than the clip has left; the position must not move.
  // The remaining 0.5 s then takes two steps.
  Run(20);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
  Run(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStopping) {
  AudioSource& source = MakeSource();
  source.mute = true;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(source.IsAudible());
  source.mute = false;
  EXPECT_TRUE(source.IsAudible());
  // Zero volume silences just as mute does, and either alone is enough.
  source.volume = 0.0f;
  EXPECT_FALSE(source.IsAudible());
}

TEST_F(AudioSourceTest, DisabledOrHiddenSourceIsSilent) {
  struct Case {
    const char* name;
    void (*silence)(AudioSource&);
    void (*restore)(AudioSource&);
  };
  // Each row pairs a way to silence the source with its undo, so both ways must meet the same
  // expectations.
  const Case cases[] = {
      {"disabled", [](AudioSource& s) { s.SetEnabled(false); }, [](AudioSource& s) { s.SetEnabled(true); }},
      {"hidden", [](AudioSource& s) { s.gameObject().SetActive(false); },
       [](AudioSource& s) { s.gameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = MakeSource();
    // Looping rules out that the clip merely ran out; if the source stops, silencing did it.
    source.loop = true;
    source.Play();
    c.silence(source);
    EXPECT_FALSE(source.IsPlaying()) << "silencing stops what plays";
    // Calls made while silenced are dropped and not saved up, which the check after the restore
    // confirms.
    source.Play();
    source.PlayOneShot(Clip("Click"));
    EXPECT_FALSE(source.IsPlaying()) << "a silent source does not start";
    c.restore(source);
    EXPECT_FALSE(source.IsPlaying()) << "playOnAwake is off: nothing resumes";
  }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsShown) {
  GameObject& speaker = engine.CreateObject("Speaker");
  // Inactive while it is built, so that the clip is in place when activation triggers playOnAwake.
  speaker.SetActive(false);
  auto& source = speaker.AddComponent<AudioSource>();
  source.clip = Clip("Siren");
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // Lets the siren run out first, so playing after the second showing can only be a fresh start.
  Run(4);
  EXPECT_FALSE(source.IsPlaying());
  speaker.SetActive(false);
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, RegisteredForScenesAndHooks) {
  AudioSource& source = MakeSource();
  const TypeInfo* type = engine.registry().Find("AudioSource");
  ASSERT_NE(type, nullptr);
  const FieldInfo* clip = type->FindField("clip");
  ASSERT_NE(clip, nullptr);
  // The write turns the asset name into the clip itself and returns an empty text on success.
  EXPECT_EQ(clip->type->write(clip->address(&source), Value("Click")), "");
  // Compares shared pointers, so asking for the same name twice has to give the same clip object.
  EXPECT_EQ(source.clip, Clip("Click"));
  EXPECT_EQ(SendMessage(source.gameObject(), "Play"), 1);
  EXPECT_TRUE(source.IsPlaying());
  const MethodInfo* isPlaying = type->FindMethod("IsPlaying");
  ASSERT_NE(isPlaying, nullptr);
  CallResult result = isPlaying->invoke(&source, {});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.result.ToString(), "true");
}

}  // namespace
}  // namespace platform
