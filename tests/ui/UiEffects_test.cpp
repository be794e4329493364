/*
 * Checks three UI effects: the overlay fade, the menu's pop-in and the progress bar's completion
 * event. Frames are fixed at a quarter second, so expected values can be counted in steps. The
 * time scale is set to 0 to tell effects that run on game time from those that run on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/ScriptDriver.h"
#include "ui/ProgressBar.h"
#include "ui/UIFader.h"

namespace Prowler::test {
namespace {

// The UI effects fixture, loaded, with frames of a quarter second.
class UiEffectsTest : public ::testing::Test {
 protected:
  UiEffectsTest() { EXPECT_EQ(Run("load effects.scene.json\nframe 0.25\n"), ""); }
  // The event is static and outlives the fixture, so a subscription left behind would call into a
  // test that has ended.
  ~UiEffectsTest() override { ProgressBar::onAnimationCompleteEvent.UnsubscribeAll(this); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  UIFader& fader() { return *Object("Canvas").GetComponent<UIFader>(); }
  platform::Image& overlay() { return *Object("Canvas/Fade").GetComponent<platform::Image>(); }
  float Alpha() { return overlay().color.w; }

  prowler::test::ScriptDriver driver{{.folder = "ui", .scriptName = "effects.scenario"}};
};

TEST_F(UiEffectsTest, AFadeRunsOnGameTimeAndHoldsWhileTheGameIsPaused) {
  fader().Fade(UIFader::FADE::FadeIn, 1.0f, 0.0f);
  // Of the two frames one counts towards the fade, so a one-second fade from 1 stands at 0.75. The
  // three frames after the pause complete the four quarters and reach 0.
  driver.session().Step(2);
  EXPECT_FLOAT_EQ(Alpha(), 0.75f);

  platform::Time::SetTimeScale(0.0f);
  driver.session().Step(8);
  EXPECT_FLOAT_EQ(Alpha(), 0.75f);
  EXPECT_TRUE(overlay().enabled());
  platform::Time::SetTimeScale(1.0f);
  driver.session().Step(3);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(overlay().enabled());
  EXPECT_FALSE(fader().co.running());

  // The start delay is game time too.
  platform::Time::SetTimeScale(0.0f);
  // The delay equals one frame: the first frame after the pause switches the overlay on, still at
  // alpha 0, and the next one jumps to 1 because the fade has no duration.
  fader().Fade(UIFader::FADE::FadeOut, 0.0f, 0.25f);
  driver.session().Step(8);
  EXPECT_FALSE(overlay().enabled());
  platform::Time::SetTimeScale(1.0f);
  driver.session().Step(1);
  EXPECT_TRUE(overlay().enabled());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  driver.session().Step(1);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(UiEffectsTest, AFaderWithoutAnOverlayStartsNothing) {
  UIFader& bare = *Object("Canvas/Bare").GetComponent<UIFader>();
  // Comparing the count of suspended routines shows that not even a waiting one was left behind.
  const std::size_t before = engine().routines().suspendedCount();
  bare.Fade(UIFader::FADE::FadeOut, 1.0f, 0.0f);
  EXPECT_EQ(engine().routines().suspendedCount(), before);
  EXPECT_FALSE(bare.co.running());
}

TEST_F(UiEffectsTest, ThePopInRunsInRealTimeAndOvershootsBeforeSettling) {
  // With game time stopped, movement of the scale can come only from real time.
  platform::Time::SetTimeScale(0.0f);
  EXPECT_EQ(Run("show Menu\nstep 2\n"), "");
  // After 0.5 s the button is larger than its final size, and the third frame brings it to exactly
  // 1. Quit is checked four frames later.
  const float midway = Object("Menu/Play").transform().localScale().x;
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 1.2f);
  driver.session().Step(1);
  EXPECT_FLOAT_EQ(Object("Menu/Play").transform().localScale().x, 1.0f);
  driver.session().Step(4);
  EXPECT_FLOAT_EQ(Object("Menu/Quit").transform().localScale().x, 1.0f);
}

TEST_F(UiEffectsTest, ABarsSubscribersHearOfItsCompletionAfterItsSceneHookUntilCleared) {
  std::vector<bool> hookRanBefore;
  // The subscriber notes whether the scene hook has already shown PuzzleDone, so a true proves the
  // order. It captures a local by reference and must not be called after the test body returns.
  ProgressBar::onAnimationCompleteEvent.Subscribe(this, [&] {
    hookRanBefore.push_back(Object("Reports/PuzzleDone").activeSelf());
  });
  EXPECT_EQ(Run("event Puzzle/Bar OnComplete\n"), "");
  EXPECT_EQ(hookRanBefore, std::vector<bool>{true});

  // The event is class-wide: another bar raises it too, until it is cleared.
  EXPECT_EQ(Run("event Atm/Bar OnComplete\n"), "");
  EXPECT_EQ(hookRanBefore.size(), 2u);
  EXPECT_EQ(Run("call static ProgressBar.ClearEvent\nevent Atm/Bar OnComplete\n"), "");
  EXPECT_EQ(hookRanBefore.size(), 2u);
  EXPECT_TRUE(ProgressBar::onAnimationCompleteEvent.empty());
}

}  // namespace
}  // namespace Prowler::test
