/*
 * Drives a LevelTimer with fixed frames to check its text, its limit and its callback; a timer
 * must be started before Advance counts, and started again after it runs out.
 */
#include "flow/LevelTimer.h"

#include <gtest/gtest.h>

namespace Kestrel {
namespace {

// Steps the timer in frames of 1/60 s for `seconds`.
void Step(LevelTimer& timer, float seconds) {
  // Adding 0.5 rounds to the nearest whole frame, so 0.9 s is 54 frames even if the float product
  // falls just short.
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) timer.Advance(1.0f / 60.0f);
}

TEST(LevelTimer, ShowsTheCountPlusOneAsMinutesAndSeconds) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{0.0f, "00 : 01"}, {0.9f, "00 : 01"}, {1.0f, "00 : 02"}, {58.0f, "00 : 59"},
               {59.0f, "01 : 00"}, {125.0f, "02 : 06"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    LevelTimer timer(600, nullptr);
    timer.Start();
    Step(timer, c.seconds);
    EXPECT_EQ(timer.Text(), c.shown);
  }
}

TEST(LevelTimer, RunsOutOnceAtItsLimitAndCountsOnFromThereWhenExtended) {
  int timeUps = 0;
  LevelTimer timer(3, [&timeUps] { ++timeUps; });
  Step(timer, 2.0f);
  EXPECT_EQ(timer.count(), 0) << "not counting before it starts";
  timer.Start();
  Step(timer, 2.9f);
  EXPECT_EQ(timeUps, 0);
  Step(timer, 0.2f);
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(timer.running());
  Step(timer, 5.0f);
  EXPECT_EQ(timeUps, 1);
  EXPECT_EQ(timer.count(), 3);

  timer.AddToLimit(60);
  timer.Start();
  // The limit is now 63: 59 s on from 3 gives 62, and one second more calls back a second time.
  Step(timer, 59.0f);
  EXPECT_EQ(timer.count(), 62);
  EXPECT_EQ(timeUps, 1);
  Step(timer, 1.0f);
  EXPECT_EQ(timeUps, 2);

  // A stopped timer keeps its count.
  LevelTimer stopped(10, nullptr);
  stopped.Start();
  Step(stopped, 4.0f);
  stopped.Stop();
  Step(stopped, 10.0f);
  EXPECT_EQ(stopped.count(), 4);
}

}  // namespace
}  // namespace Kestrel
