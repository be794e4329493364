/*
 * Checks how an object travels along a chain of waypoints, and how start, pause, stop, resume and
 * a change of path alter the run. A path is set first, then StartMove or Resume begins the run,
 * and frames move the object until onPathEnd is raised. The expected frame counts come from
 * distance over speed at 60 frames a second. The last test lets a navigation agent do the moving,
 * so its limits are looser.
 */
#include "platform/packages/PathFollower.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "PackageTestSupport.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/NavWalkable.h"

namespace platform::test {
namespace {

constexpr glm::vec3 kStart{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kCorner{10.0f, 0.0f, 0.0f};
constexpr glm::vec3 kEnd{10.0f, 0.0f, 10.0f};

// Children are made in the order given, P0 first, and stand in place before the WaypointPath is
// added.
WaypointPath& MakePath(Engine& engine, const char* name, std::initializer_list<glm::vec3> points) {
  GameObject& root = engine.CreateObject(name);
  int index = 0;
  for (glm::vec3 p : points) CreateChildAt(root, "P" + std::to_string(index++), p);
  return root.AddComponent<WaypointPath>();
}

struct FollowerFixture : ::testing::Test {
  Engine engine;
  WaypointPath& path = MakePath(engine, "Patrol", {kStart, kCorner, kEnd});  // 20 m long
  GameObject& car = CreateAt(engine, "Car", {0.0f, 0.0f, -5.0f});
  PathFollower& follower = car.AddComponent<PathFollower>();
  int ends = 0;

  FollowerFixture() {
    // 20 m at 5 m/s take 4 s, or 240 frames.
    follower.speed = 5.0f;
    follower.onPathEnd.AddListener([this] { ++ends; });
  }

  [[nodiscard]] glm::vec3 where() const { return car.transform().position(); }
  // Counts from the call, not from the start of the run, and gives -1 if no end comes. ends is not
  // reset here, so once a run has ended this returns 0 at once.
  [[nodiscard]] int FramesToEnd(int maxFrames = 60 * 30) {
    return StepUntil(engine, [&] { return ends > 0; }, maxFrames);
  }
};

TEST_F(FollowerFixture, StartsOnTheFirstPointReachesTheEndAndRaisesTheHookOnce) {
  // With false the car is on the first point once StartMove returns; with true it drives there
  // from where it stands.
  follower.SetPath(&path, false);
  EXPECT_TRUE(follower.HasPath());
  EXPECT_EQ(follower.currentPath(), &path);
  follower.StartMove();
  EXPECT_EQ(where(), kStart);
  StepFrames(engine, 60);  // 5 m along the first leg, facing it
  EXPECT_NEAR(glm::distance(where(), {5.0f, 0.0f, 0.0f}), 0.0f, 1e-3f);
  EXPECT_NEAR(car.transform().eulerAngles().y, 90.0f, 1e-3f);
  // 15 m remain: 180 frames.
  const int frames = FramesToEnd();
  EXPECT_NEAR(frames, 180, 1);
  EXPECT_EQ(where(), kEnd);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(follower.isRunning);
  EXPECT_TRUE(follower.finished());
  StepFrames(engine, 60);
  EXPECT_EQ(ends, 1);
  follower.Resume();  // a finished path stays finished
  StepFrames(engine, 10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(where(), kEnd);
}

TEST_F(FollowerFixture, DrivesToTheFirstPointFirstWhenAsked) {
  follower.SetPath(&path, true);
  follower.StartMove();
  EXPECT_EQ(where(), glm::vec3(0.0f, 0.0f, -5.0f));
  StepFrames(engine, 60);  // the 5 m to the first point
  EXPECT_NEAR(glm::distance(where(), kStart), 0.0f, 1e-3f);
  EXPECT_NEAR(FramesToEnd(), 240, 1);
}

TEST_F(FollowerFixture, PausesUntilResumedAndResumeStartsAnUnstartedPath) {
  follower.SetPath(&path, false);
  follower.Resume();  // never started: Resume starts it
  EXPECT_TRUE(follower.isRunning);
  StepFrames(engine, 60);
  follower.Pause();
  const glm::vec3 held = where();
  StepFrames(engine, 120);
  EXPECT_EQ(where(), held);
  EXPECT_EQ(ends, 0);
  follower.Resume();
  EXPECT_NEAR(FramesToEnd(), 180, 1);
}

TEST_F(FollowerFixture, APauseForSecondsEndsByItselfInGameTime) {
  follower.SetPath(&path, false);
  follower.StartMove();
  follower.PauseFor(1.5f);
  // One frame short of the 90 that make up 1.5 s.
  StepFrames(engine, 89);
  EXPECT_EQ(where(), kStart);
  EXPECT_TRUE(follower.isPaused);
  Time::SetTimeScale(0.0f);  // a paused game holds the pause too
  StepFrames(engine, 60);
  EXPECT_TRUE(follower.isPaused);
  // The scale belongs to Time and not to this engine, so it is set back; one frame of pause and
  // 240 of driving remain.
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(FramesToEnd(), 241, 2);
}

TEST_F(FollowerFixture, StopEndsTheRunAndRewinds) {
  follower.SetPath(&path, false);
  follower.StartMove();
  // 7.5 m along the first leg. Stop leaves the car there but rewinds the run, so the later Resume
  // starts again from kStart and needs the whole 240 frames.
  StepFrames(engine, 90);
  follower.Stop();
  const glm::vec3 held = where();
  StepFrames(engine, 60);
  EXPECT_EQ(where(), held);
  EXPECT_FALSE(follower.isRunning);
  EXPECT_EQ(follower.currentPoint, 0);
  follower.Resume();  // from the first point again
  EXPECT_EQ(where(), kStart);
  EXPECT_NEAR(FramesToEnd(), 240, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(FollowerFixture, ANewPathTakesOverARunUnderWayAndAnEndListenerMayLoopIt) {
  WaypointPath& back = MakePath(engine, "Back", {kEnd, kStart});
  follower.SetPath(&path, false);
  follower.StartMove();
  StepFrames(engine, 30);
  // The run continues on the new path without another StartMove.
  follower.SetPath(&back, false);
  EXPECT_EQ(where(), kEnd);
  // Restarts from inside the end event, so the follower must not clear its running state after the
  // listeners return.
  follower.onPathEnd.AddListener([this] { follower.StartMove(); });  // loop the path
  const int first = FramesToEnd();
  EXPECT_NEAR(first, 170, 2);  // the 14.1 m diagonal
  EXPECT_TRUE(follower.isRunning);
  StepFrames(engine, 30);
  EXPECT_LT(glm::distance(where(), kEnd), 3.0f);
}

TEST(PathFollower, ADestroyedPathEndsTheRun) {
  Engine engine;
  WaypointPath& path = MakePath(engine, "Short", {kStart, kCorner});
  auto& follower = engine.CreateObject("Walker").AddComponent<PathFollower>();
  follower.SetPath(&path, false);
  follower.StartMove();
  engine.Destroy(path.gameObject());
  StepFrames(engine, 2);
  EXPECT_FALSE(follower.HasPath());
  EXPECT_FALSE(follower.isRunning);
}

TEST(PathFollower, TravelsThroughItsNavAgentAndHoldsItWhilePaused) {
  Engine engine;
  GameObject& floor = CreateAt(engine, "Floor", {0.0f, -0.5f, 0.0f});
  floor.AddComponent<NavWalkable>().size = {40.0f, 1.0f, 40.0f};
  // The agent finds its way over baked ground, so this comes before it is created.
  ASSERT_TRUE(engine.GetSystem<NavSystem>()->Bake());
  WaypointPath& path = MakePath(engine, "Road", {{-10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, 10.0f}});
  GameObject& car = CreateAt(engine, "Car", {-10.0f, 0.0f, -14.0f});
  auto& agent = car.AddComponent<NavAgent>();
  auto& follower = car.AddComponent<PathFollower>();
  follower.speed = 6.0f;
  follower.reachDistance = 0.5f;
  int ends = 0;
  follower.onPathEnd.AddListener([&] { ++ends; });

  follower.SetPath(&path, true);
  follower.StartMove();
  StepFrames(engine, 120);
  EXPECT_FLOAT_EQ(agent.speed, 6.0f);
  EXPECT_GE(follower.currentPoint, 1);
  follower.Pause();
  EXPECT_TRUE(agent.isStopped);
  StepFrames(engine, 60);  // braking
  const glm::vec3 held = car.transform().position();
  StepFrames(engine, 60);
  EXPECT_LT(glm::distance(car.transform().position(), held), 0.05f);
  follower.Resume();
  EXPECT_FALSE(agent.isStopped);
  ASSERT_GE(StepUntil(engine, [&] { return ends > 0; }, 60 * 30), 0);
  // The end counts as reached from reachDistance, 0.5 m away, so the car need not stand on the
  // point.
  EXPECT_LT(glm::distance(car.transform().position(), glm::vec3(10.0f, 0.0f, 10.0f)), 1.0f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace platform::test
