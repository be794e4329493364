/*
 * Checks the angle rule for a single dial, then plays the whole safe: a test puts a dial at a
 * chosen angle, presses its button and looks at what turned, locked or closed. Dials 0 to 2 have
 * buttons and must lock in that order, each lock hiding its own button and showing the next; the
 * third opens the safe. Opening advances the level's task, raises a static event and hides the
 * safe, which also drops the event's subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mission/Level.h"
#include "platform/core/Engine.h"
#include "props/LockRing.h"
#include "props/SafeCracker.h"
#include "support/ScriptDriver.h"

namespace Prowler::test {
namespace {

// The upright window is one-sided: it starts at 0 and ends between 5.4 and 5.5 degrees, so 358 and
// 359.9 are refused although they are close to upright. The upside-down window reaches to both
// sides of 180, from just above 175 to between 185.4 and 185.5.
TEST(LockRingTest, AlignedUprightOrUpsideDownOnly) {
  struct AngleCase {
    float degrees;
    bool aligned;
  };
  const AngleCase cases[] = {
      {0.0f, true},    {5.4f, true},    {5.5f, false},   {90.0f, false},  {175.0f, false}, {175.1f, true},
      {180.0f, true},  {185.4f, true},  {185.5f, false}, {270.0f, false}, {358.0f, false}, {359.9f, false},
  };
  for (const AngleCase& c : cases) EXPECT_EQ(LockRing::IsAligned(c.degrees), c.aligned) << c.degrees;
}

// The mini-games fixture with the safe opened and started; every ring's step is set to 0 so that
// each dial stands at the angle a test gives it, turning or not.
class SafeCrackerTest : public ::testing::Test {
 protected:
  SafeCrackerTest() {
    EXPECT_EQ(Run("load minigames.scene.json\nshow Canvas/SafeCracking\nstep\n"), "");
    for (const platform::Ref<LockRing>& ring : safe().Rings) ring->RotationSpeed = 0.0f;
  }
  // Callbacks registered under this fixture capture a test's locals, so none may stay on the
  // static event after the test, even one that ended early.
  ~SafeCrackerTest() override { SafeCracker::OnDoorCracked.UnsubscribeAll(this); }

  std::string Run(std::string_view text) {
    return driver.Run(text);
  }

  platform::Engine& engine() { return driver.engine(); }
  platform::GameObject& Object(std::string_view path) { return *engine().FindPath(path); }
  SafeCracker& safe() { return *Object("Canvas/SafeCracking").GetComponent<SafeCracker>(); }
  LockRing& ring(std::size_t dial) { return *safe().Rings.at(dial); }
  float Angle(std::size_t dial) { return ring(dial).transform().localEulerAngles().z; }
  bool ButtonShown(std::size_t dial) { return safe().Buttons.at(dial)->activeSelf(); }
  void SetAngle(std::size_t dial, float degrees) {
    ring(dial).transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
  }
  // Stops the dial at 0 degrees, which locks it when the dials before it are locked.
  void Lock(std::size_t dial) {
    SetAngle(dial, 0.0f);
    // The button is a toggle, so the dial must still be turning here; pressing it for a stopped
    // dial would set it turning again.
    safe().ButtonClickToggle(static_cast<int>(dial));
  }
  int currentTask() { return Object("Level").GetComponent<Level>()->currentTask; }

  prowler::test::ScriptDriver driver{{.folder = "props", .scriptName = "safe.scenario"}};
};

TEST_F(SafeCrackerTest, StartsWithOnlyTheFirstButtonAndEveryDialTurning) {
  EXPECT_TRUE(ButtonShown(0));
  EXPECT_FALSE(ButtonShown(1));
  EXPECT_FALSE(ButtonShown(2));
  for (std::size_t dial = 0; dial < 4; ++dial) EXPECT_TRUE(ring(dial).rotateAble) << dial;
}

TEST_F(SafeCrackerTest, ADialStoppedAlignedLocksAndOneStoppedElsewhereWaitsForAnotherPress) {
  struct StopCase {
    const char* name;
    std::size_t dial;  // the dials before it are locked first
    float degrees;
    bool locks;
  };
  const StopCase cases[] = {
      {"dial 0 near upright", 0, 3.0f, true},     {"dial 0 upside down", 0, 180.0f, true},
      {"dial 0 across", 0, 90.0f, false},         {"dial 0 just short of a turn", 0, 358.0f, false},
      {"dial 1 upside down", 1, 177.0f, true},    {"dial 1 near upright", 1, 5.0f, true},
      {"dial 1 past upside down", 1, 200.0f, false},
      {"dial 2 upside down", 2, 182.0f, true},    {"dial 2 before upside down", 2, 170.0f, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run("load minigames.scene.json\nshow Canvas/SafeCracking\nstep\n"), "");
    // Loading the scene again brings new rings with their own speeds, so the constructor's zeroing
    // has to be repeated for each case.
    for (const platform::Ref<LockRing>& r : safe().Rings) r->RotationSpeed = 0.0f;
    for (std::size_t before = 0; before < c.dial; ++before) Lock(before);
    ASSERT_TRUE(ButtonShown(c.dial));
    SetAngle(c.dial, c.degrees);

    safe().ButtonClickToggle(static_cast<int>(c.dial));

    EXPECT_FALSE(ring(c.dial).rotateAble);
    const bool opened = !Object("Canvas/SafeCracking").activeSelf();
    // Only locking dial 2 opens the safe, as the other two are locked by then. Dial 1 at 177
    // degrees locks too, but merely brings up button 2.
    EXPECT_EQ(opened, c.locks && c.dial == 2);
    if (c.locks) {
      // Locking snaps the dial to 0 from either window, so one stopped at 177 or 180 also ends
      // upright.
      EXPECT_NEAR(Angle(c.dial), 0.0f, 1e-3f);
      EXPECT_FALSE(ButtonShown(c.dial));
      if (c.dial < 2) {
        EXPECT_TRUE(ButtonShown(c.dial + 1));
      }
      continue;
    }
    EXPECT_NEAR(Angle(c.dial), c.degrees, 1e-3f);
    EXPECT_TRUE(ButtonShown(c.dial));
    if (c.dial < 2) {
      EXPECT_FALSE(ButtonShown(c.dial + 1));
    }
    // A refused dial keeps its angle and its button, and the second press releases it for another
    // try.
    safe().ButtonClickToggle(static_cast<int>(c.dial));
    EXPECT_TRUE(ring(c.dial).rotateAble);
    EXPECT_TRUE(ButtonShown(c.dial));
  }
}

TEST_F(SafeCrackerTest, JudgesEachDialOnlyWhileTheDialsBeforeItStandAligned) {
  Lock(0);
  // Releasing dial 0 is enough to block dial 1: at 178 degrees it would lock, but now it just
  // stops, with no snap to 0 and no next button.
  safe().RotateRing(0);
  SetAngle(1, 178.0f);
  safe().ButtonClickToggle(1);
  EXPECT_FALSE(ring(1).rotateAble);
  EXPECT_NEAR(Angle(1), 178.0f, 1e-3f);
  EXPECT_TRUE(ButtonShown(1));
  EXPECT_FALSE(ButtonShown(2));

  safe().StopRotateRing(0);
  safe().ButtonClickToggle(1);  // sets dial 1 turning again
  Lock(1);
  ASSERT_TRUE(ButtonShown(2));
  // The same rule guards the opening: with dial 1 released, dial 2 stops at 182 degrees but the
  // safe stays open on screen and the task does not advance.
  safe().RotateRing(1);
  SetAngle(2, 182.0f);
  safe().ButtonClickToggle(2);
  EXPECT_TRUE(Object("Canvas/SafeCracking").activeSelf());
  EXPECT_NEAR(Angle(2), 182.0f, 1e-3f);
  EXPECT_EQ(currentTask(), 0);
}

TEST_F(SafeCrackerTest, OpeningReportsThroughTheHookThenTheEventOnceAndClosesTheSafe) {
  struct Notice {
    bool hookRanBefore;
    int taskThen;
  };
  std::vector<Notice> notices;
  SafeCracker::OnDoorCracked.Subscribe(this, [&] {
    // The state is recorded inside the callback because the order matters: by the time the event
    // is raised, the hook must have shown its object and the task must have moved from 0 to 1.
    notices.push_back({Object("Reports/DoorCracked").activeSelf(), currentTask()});
  });
  Lock(0);
  Lock(1);
  SetAngle(2, 2.0f);

  safe().ButtonClickToggle(2);

  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].hookRanBefore);
  EXPECT_EQ(notices[0].taskThen, 1);
  // Dial 3 has no button, so it is the opening itself that stops it.
  EXPECT_FALSE(ring(3).rotateAble);
  EXPECT_NEAR(Angle(2), 0.0f, 1e-3f);
  EXPECT_FALSE(Object("Canvas/SafeCracking").activeSelf());
  EXPECT_TRUE(SafeCracker::OnDoorCracked.empty());

  // The closed safe's buttons take no taps, so it cannot open twice.
  EXPECT_EQ(Run("click Canvas/SafeCracking/Stop2\n"), "");
  EXPECT_EQ(notices.size(), 1u);
  // The event has lost its subscribers by now, so the task count is what would show a second
  // opening.
  EXPECT_EQ(currentTask(), 1);
}

TEST_F(SafeCrackerTest, HidingTheSafeDropsEverySubscriber) {
  int raised = 0;
  SafeCracker::OnDoorCracked.Subscribe([&] { ++raised; });
  // One subscriber has an owner and the other has none; hiding the safe must drop both kinds.
  SafeCracker::OnDoorCracked.Subscribe(this, [&] { ++raised; });
  EXPECT_EQ(Run("hide Canvas/SafeCracking\n"), "");
  EXPECT_TRUE(SafeCracker::OnDoorCracked.empty());
  SafeCracker::OnDoorCracked.Raise();
  EXPECT_EQ(raised, 0);
}

TEST_F(SafeCrackerTest, AButtonIndexOutsideTheDialsIsLoggedAndChangesNothing) {
  // These are the values on either side of the valid range. Index 3 names an existing ring, yet it
  // is refused because that ring has no button.
  for (int index : {-1, 3}) {
    SCOPED_TRACE(index);
    engine().log().Clear();
    safe().ButtonClickToggle(index);
    EXPECT_EQ(engine().log().Lines(),
              std::vector<std::string>{"error: Canvas/SafeCracking: SafeCracker.ButtonClickToggle index " +
                                       std::to_string(index) + " outside 0..2"});
    for (std::size_t dial = 0; dial < 4; ++dial) EXPECT_TRUE(ring(dial).rotateAble) << dial;
    EXPECT_TRUE(ButtonShown(0));
  }
}

}  // namespace
}  // namespace Prowler::test
