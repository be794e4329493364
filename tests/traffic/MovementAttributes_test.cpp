/*
 * Checks how a patrol list is walked, in ping-pong order and at random, and when it yields no
 * path. Fill supplies paths made by a bare engine, without a scene, and IndexOf turns a returned
 * path back into its place in the list, so that walks can be compared as plain index sequences.
 */
#include "traffic/MovementAttributes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Engine.h"

namespace MyCarAI::test {
namespace {

// Movement attributes whose patrol list holds `count` path objects.
struct PatrolList : ::testing::Test {
  platform::Engine engine;
  MovementAttributes movement;

  // Replaces the list only; currentPatrolPathIndex keeps its value. Repeated calls create further
  // objects with the same names, which is why IndexOf compares pointers.
  void Fill(int count) {
    movement.PatrolPath.clear();
    for (int i = 0; i < count; ++i) movement.PatrolPath.emplace_back(&engine.CreateObject("Path" + std::to_string(i)));
  }
  [[nodiscard]] int IndexOf(const platform::GameObject* path) const {
    for (std::size_t i = 0; i < movement.PatrolPath.size(); ++i)
      if (movement.PatrolPath[i].Get() == path) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PatrolList, PingPongVisitsEachEndTwice) {
  const struct {
    int count;
    std::vector<int> indices;  // from index 0
  } cases[] = {
      {1, {0, 0, 0, 0}},
      {2, {1, 1, 0, 0, 1, 1}},
      {3, {1, 2, 2, 1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // A fresh value puts the walk back at index 0, where every expected sequence starts; with
    // three paths it then goes 1, 2, stays on 2 for one call, and returns through 1 to 0.
    movement = MovementAttributes();
    Fill(c.count);
    std::vector<int> walked;
    for (std::size_t i = 0; i < c.indices.size(); ++i) {
      const platform::GameObject* next = movement.NextPatrolPath();
      EXPECT_EQ(next, movement.CurrentPatrolPath());
      walked.push_back(IndexOf(next));
    }
    EXPECT_EQ(walked, c.indices);
  }
}

TEST_F(PatrolList, CurrentPathIsMissingOutsideTheListOrWhenUnsetOrGone) {
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  EXPECT_EQ(movement.NextPatrolPath(), nullptr);
  EXPECT_EQ(movement.NextRandomPatrolPath(engine.random()), nullptr);
  Fill(2);
  movement.currentPatrolPathIndex = 2;
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  movement.currentPatrolPathIndex = -1;
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  movement.currentPatrolPathIndex = 1;
  movement.PatrolPath[1].Reset();
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
  movement.PatrolPath[1] = &engine.CreateObject("Doomed");
  engine.Destroy(*movement.PatrolPath[1]);
  // The lookup is made after a step, when the engine has had a frame to carry out the destruction.
  engine.Step(0.02);
  EXPECT_EQ(movement.CurrentPatrolPath(), nullptr);
}

TEST_F(PatrolList, ARandomNextPathWithOnePathKeepsIt) {
  Fill(1);
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(IndexOf(movement.NextRandomPatrolPath(engine.random())), 0);
}

// With two paths and two draws per call, the index stays only when both draws hit it (one call in
// four); a single draw would keep it one call in two.
TEST_F(PatrolList, ARandomNextPathTriesOnceForEveryPath) {
  Fill(2);
  constexpr int kCalls = 400;
  int stays = 0;
  std::set<int> visited;
  for (int call = 0; call < kCalls; ++call) {
    const int before = movement.currentPatrolPathIndex;
    const int after = IndexOf(movement.NextRandomPatrolPath(engine.random()));
    EXPECT_EQ(after, movement.currentPatrolPathIndex);
    visited.insert(after);
    if (after == before) ++stays;
  }
  EXPECT_EQ(visited, (std::set<int>{0, 1}));
  // About 100 stays are expected from 400 calls, and a single draw would give about 200. The
  // bounds of 50 and 150 lie more than five standard deviations from 100, yet still rule out the
  // single draw.
  EXPECT_GT(stays, kCalls / 8);
  EXPECT_LT(stays, kCalls * 3 / 8);
}

}  // namespace
}  // namespace MyCarAI::test
