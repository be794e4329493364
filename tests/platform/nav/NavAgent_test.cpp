/*
 * Drives navigation agents over a baked test scene with a wall, a block and an island, and checks
 * how they follow, hold, lose and regain paths. A typical test places an agent, gives it a
 * destination, steps the engine for a number of frames or until a condition holds, and then reads
 * its position and path state. A destination is accepted or refused at once, but the path itself
 * is found during later steps. Further tests cover crowds, repeatable results and setting fields
 * through the registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "NavTestScene.h"

namespace platform::test {
namespace {

constexpr int kMaxFrames = 60 * 60;  // a minute of game time

// Length on the ground plane. Height is left out because the surface an agent stands on can differ
// slightly from the height of the point it was sent to.
[[nodiscard]] float Horizontal(glm::vec3 v) { return std::hypot(v.x, v.z); }

TEST_F(NavTest, AgentWalksAroundTheWallAndStopsWithinItsStoppingDistance) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  agent.stoppingDistance = 1.0f;
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination(WallScene::kNorth));
  // The request is accepted but there is no path yet, so the distance is infinite rather than 0.
  // Code that waits for arrival therefore can't mistake a pending path for a finished one.
  EXPECT_TRUE(agent.pathPending());
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());

  float farthestEast = agent.transform().position().x;
  float closestToWall = WallScene::DistanceToWall(agent.transform().position());
  // The condition is also used to sample the walk, so the extremes cover the frames in between and
  // not just the end. Low speed is part of it because the agent is still braking when it first
  // comes within the stopping distance. A negative result means that the frames ran out.
  const int frames = StepUntil(
      [&] {
        const glm::vec3 p = agent.transform().position();
        farthestEast = std::max(farthestEast, p.x);
        closestToWall = std::min(closestToWall, WallScene::DistanceToWall(p));
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance &&
               glm::length(agent.velocity()) < 0.01f;
      },
      kMaxFrames);
  ASSERT_GE(frames, 0) << "the agent did not settle";
  // Measured from the agent's position, which is its centre, so the path has to leave room for its
  // body.
  EXPECT_GE(closestToWall, 0.45f);
  EXPECT_GT(farthestEast, WallScene::kWallMax.x);  // went round the wall's open end
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  EXPECT_TRUE(agent.hasPath());
  // Braked to a halt at the stopping distance, short of the destination.
  EXPECT_NEAR(Horizontal(agent.transform().position() - WallScene::kNorth), agent.stoppingDistance, 0.1f);
  EXPECT_EQ(agent.destination(), WallScene::kNorth);
}

TEST_F(NavTest, AgentTurnsTowardItsVelocityAtItsAngularSpeed) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent({0.0f, 0.0f, -10.0f});
  agent.angularSpeed = 90.0f;
  ASSERT_TRUE(agent.SetDestination({-15.0f, 0.0f, -10.0f}));  // due west; the agent faces +z
  StepFrames(30);                                                // half a second: 45 degrees
  const glm::vec3 halfTurned = agent.transform().forward();
  // atan2(x, z) gives the turn away from +z, with west negative. At 90 degrees per second, 30
  // frames of 1/60 s make 45 degrees, halfway to due west.
  EXPECT_NEAR(std::atan2(halfTurned.x, halfTurned.z) * 180.0f / 3.14159265f, -45.0f, 2.0f);
  // One more second is ample for the remaining 45 degrees. From then on the agent should face the
  // way it moves.
  StepFrames(60);
  const glm::vec3 forward = agent.transform().forward();
  const glm::vec3 heading = glm::normalize(glm::vec3(agent.velocity().x, 0.0f, agent.velocity().z));
  EXPECT_GT(glm::dot(forward, heading), 0.99f);
}

TEST_F(NavTest, DisabledAgentNeitherMovesNorIsOnTheSurface) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -10.0f}));
  StepFrames(30);
  agent.SetEnabled(false);
  const glm::vec3 held = agent.transform().position();
  // Shows that the agent had really set off, so that standing still afterwards means something,
  // and that disabling it did not put it back at its start.
  EXPECT_GT(glm::distance(held, WallScene::kSouth), 0.5f);
  StepFrames(120);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_FALSE(agent.isOnNavMesh());
  // A disabled agent is off the surface, so it refuses destinations and warps instead of saving
  // them for later.
  EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, -10.0f}));
  EXPECT_FALSE(agent.Warp({0.0f, 0.0f, -10.0f}));
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Invalid);
  EXPECT_EQ(nav.agentsOnSurface(), 0);

  agent.SetEnabled(true);  // back where it was left, without its old path
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  // With the old path gone, the agent must stay where it is; drifting off would mean that the
  // destination had survived.
  StepFrames(30);
  EXPECT_LT(glm::distance(agent.transform().position(), held), 0.01f);
}

TEST_F(NavTest, StoppedAgentHoldsItsPathAndResumes) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  const glm::vec3 goal{10.0f, 0.0f, -10.0f};
  ASSERT_TRUE(agent.SetDestination(goal));
  StepFrames(30);
  // Stopping keeps the path, unlike ResetPath or disabling. The agent needs some frames to brake,
  // so its resting position is taken after those.
  agent.isStopped = true;
  StepFrames(60);  // brakes within half a second
  const glm::vec3 held = agent.transform().position();
  StepFrames(60);
  EXPECT_LT(glm::distance(agent.transform().position(), held), 1e-3f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_GT(agent.remainingDistance(), 10.0f);
  // Clearing the flag is enough to go on; the destination is not set again.
  agent.isStopped = false;
  EXPECT_GE(StepUntil([&] { return agent.remainingDistance() <= 0.05f; }, kMaxFrames), 0);
}

TEST_F(NavTest, ZeroSpeedHoldsTheAgent) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  const glm::vec3 placed = agent.transform().position();
  agent.speed = 0.0f;
  ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -10.0f}));
  StepFrames(60);
  // Compared exactly, since with zero speed not even a small drift is allowed.
  EXPECT_EQ(agent.transform().position(), placed);
  // A new speed applies to the path the agent already has, with no new SetDestination.
  agent.speed = 6.0f;
  StepFrames(60);
  EXPECT_GT(agent.transform().position().x, WallScene::kSouth.x + 3.0f);
}

TEST_F(NavTest, DestinationsOffTheSurface) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  // There is no surface close enough to the middle of the block, so the request fails at once and
  // leaves the status Invalid.
  EXPECT_FALSE(agent.SetDestination(WallScene::kBlockCenter));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(agent.hasPath());

  // The island has a surface of its own, so the destination is accepted. That it can't be reached
  // shows once the path is found: the status becomes Partial, and the path ends at the closest
  // point the agent can get to.
  ASSERT_TRUE(agent.SetDestination(WallScene::kIslandCenter));
  ASSERT_GE(StepUntil([&] { return !agent.pathPending(); }, 60), 0);
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  ASSERT_GE(StepUntil([&] { return agent.remainingDistance() <= 0.05f; }, kMaxFrames), 0);
  EXPECT_GT(agent.transform().position().x, 18.0f);  // at the floor's edge nearest the island

  // Without a path the agent counts as being at its destination: distance 0, status Complete,
  // destination equal to its own position. The distance alone therefore can't tell arrival from
  // having no path; hasPath does.
  agent.ResetPath();
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
  EXPECT_EQ(agent.destination(), agent.transform().position());
}

TEST_F(NavTest, WarpMovesTheAgentAndDropsItsPath) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  ASSERT_TRUE(agent.SetDestination(WallScene::kNorth));
  StepFrames(10);
  const glm::vec3 target{15.0f, 0.0f, 15.0f};
  ASSERT_TRUE(agent.Warp(target));
  const glm::vec3 warped = agent.transform().position();
  EXPECT_LT(Horizontal(warped - target), 1e-3f);
  EXPECT_NEAR(warped.y, 0.0f, 0.1f);
  EXPECT_FALSE(agent.hasPath());
  // A path left over from before the warp would pull the agent back toward the north goal during
  // these frames.
  StepFrames(30);
  EXPECT_LT(glm::distance(agent.transform().position(), warped), 1e-3f);

  // A warp to a point with no surface near it fails and changes nothing: the agent keeps its
  // position and stays on the surface.
  EXPECT_FALSE(agent.Warp({100.0f, 0.0f, 100.0f}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_EQ(agent.transform().position(), warped);
}

TEST_F(NavTest, AgentOffTheSurfaceWaitsForAWarp) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent({100.0f, 0.0f, 100.0f});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination(WallScene::kNorth));
  // Off the surface the distance is infinite, unlike the 0 of an agent that is on the surface
  // without a path, so a stray agent doesn't look as if it had arrived.
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
  // The target is 0.3 above the floor. Warp finds the surface near it and puts the agent there.
  ASSERT_TRUE(agent.Warp({5.0f, 0.3f, 5.0f}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.1f);  // placed on the floor
}

TEST_F(NavTest, AgentMovedByOtherCodeCarriesOnFromThere) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  ASSERT_TRUE(agent.SetDestination({15.0f, 0.0f, -15.0f}));
  StepFrames(20);
  // Other code writes the transform directly, without Warp. The agent has to take over the new
  // position rather than write its own back over it.
  agent.transform().SetPosition({15.0f, 0.0f, 5.0f});  // north of the wall
  StepFrames(1);
  // After one step the agent is still near z = 5. Had the move been ignored, it would be back on
  // its old course south of the wall.
  EXPECT_GT(agent.transform().position().z, 4.5f);
  // The destination is kept through the move, so the agent has to find a way from the far side of
  // the wall to the same goal.
  ASSERT_GE(StepUntil([&] { return agent.remainingDistance() <= 0.05f; }, kMaxFrames), 0);
  EXPECT_LT(Horizontal(agent.transform().position() - glm::vec3(15.0f, 0.0f, -15.0f)), 0.1f);
}

TEST_F(NavTest, AgentsHoldStillWhileGameTimeIsFrozen) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  const glm::vec3 placed = agent.transform().position();
  ASSERT_TRUE(agent.SetDestination({10.0f, 0.0f, -10.0f}));
  // The frames still run, but they pass no game time, so an agent with a destination must not move
  // at all.
  engine.time().timeScale = 0.0f;
  StepFrames(60);
  EXPECT_EQ(agent.transform().position(), placed);
}

TEST_F(NavTest, RebakePlacesAgentsAgainAndKeepsTheirDestinations) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  ASSERT_TRUE(agent.SetDestination({15.0f, 0.0f, -15.0f}));
  StepFrames(20);
  // Baking again replaces the surface while the agent is under way. It must be back on the new one
  // straight away, and it then arrives without a second SetDestination.
  ASSERT_TRUE(nav.Bake());
  EXPECT_TRUE(agent.isOnNavMesh());
  ASSERT_GE(StepUntil([&] { return agent.remainingDistance() <= 0.05f; }, kMaxFrames), 0);
}

TEST_F(NavTest, CrowdGrowsPastItsFirstCapacity) {
  ASSERT_TRUE(baked);
  std::vector<NavAgent*> agents;
  // Five rows of twenty: x runs from -18 to 16.2 in steps of 1.8, and z from -18 to -10 in steps
  // of 2.
  for (int i = 0; i < 100; ++i) {
    const float x = -18.0f + static_cast<float>(i % 20) * 1.8f;
    const float z = -18.0f + static_cast<float>(i / 20) * 2.0f;
    agents.push_back(&AddAgent({x, 0.0f, z}));
  }
  EXPECT_EQ(nav.agentsOnSurface(), 100);
  std::vector<glm::vec3> goals;
  for (NavAgent* a : agents) {
    // Each agent walks 8 units north, so the goals of the first row, at z = -10, are where the
    // last row starts.
    goals.push_back(a->transform().position() + glm::vec3(0.0f, 0.0f, 8.0f));
    EXPECT_TRUE(a->SetDestination(goals.back()));
  }
  StepFrames(600);
  int arrived = 0;
  for (std::size_t i = 0; i < agents.size(); ++i)
    arrived += Horizontal(agents[i]->transform().position() - goals[i]) < 0.3f ? 1 : 0;
  // Agents are in each other's way, so up to five may still be 0.3 or more from their goals after
  // ten seconds.
  EXPECT_GE(arrived, 95);
}

// Three agents crossing paths; their final positions, as raw floats.
std::vector<float> CrossingRun() {
  // The engine is local, so each run builds its scene and bakes from nothing, and no state passes
  // from one run to the next.
  Engine engine;
  WallScene::Build(engine);
  NavSystem& nav = *engine.GetSystem<NavSystem>();
  EXPECT_TRUE(nav.Bake());
  const glm::vec3 starts[] = {{-15.0f, 0.0f, -15.0f}, {15.0f, 0.0f, -15.0f}, {0.0f, 0.0f, -5.0f}};
  const glm::vec3 goals[] = {{15.0f, 0.0f, -5.0f}, {-15.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 15.0f}};
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 3; ++i) {
    GameObject& o = engine.CreateObject("Agent");
    o.transform().SetPosition(starts[i]);
    // The object is positioned first, so the agent starts from its own place and never from the
    // origin.
    agents.push_back(&o.AddComponent<NavAgent>());
    agents.back()->SetDestination(goals[i]);
  }
  std::vector<float> trace;
  for (int frame = 0; frame < 600; ++frame) {
    engine.Step(kFrame);
    for (NavAgent* a : agents) {
      const glm::vec3 p = a->transform().position();
      // Each frame adds three floats for each of the three agents, 5400 over 600 frames. Runs that
      // part for a while and meet again therefore still count as different.
      trace.insert(trace.end(), {p.x, p.y, p.z});
    }
  }
  return trace;
}

TEST(NavDeterminism, SameRunGivesBitIdenticalPositions) {
  const std::vector<float> first = CrossingRun();
  const std::vector<float> second = CrossingRun();
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: no tolerance applies, and even 0 and -0
  // differ. The sizes are checked first so that neither buffer is read past its end.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  EXPECT_NE(first[first.size() - 3], first[0]);  // the agents did move
}

TEST(NavRegistry, SceneDataSetsAgentAndGeometryFields) {
  Engine engine;
  Registry& registry = engine.registry();
  const struct {
    const char* type;
    const char* field;
    Value value;
  } cases[] = {
      {"NavAgent", "speed", 6.0},         {"NavAgent", "acceleration", 12.0},
      {"NavAgent", "angularSpeed", 240.0}, {"NavAgent", "stoppingDistance", 2.0},
      {"NavAgent", "isStopped", true},     {"NavWalkable", "size", glm::vec3(4, 1, 4)},
      {"NavWalkable", "center", glm::vec3(0, -0.5f, 0)}, {"NavObstacle", "size", glm::vec3(2, 3, 2)},
      {"NavObstacle", "center", glm::vec3(0, 1.5f, 0)},
  };
  GameObject& object = engine.CreateObject("Thing");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.field);
    const TypeInfo* type = registry.Find(c.type);
    ASSERT_NE(type, nullptr);
    // Cases for the same type share one component. The cast gives null for components of other
    // types, so a new one is added just for the first case of each type, and the object ends up
    // with three.
    Component* component = nullptr;
    for (const auto& existing : object.components())
      if (type->cast(existing.get())) component = existing.get();
    if (!component) component = &object.AddComponent(*type);
    const FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr);
    void* address = field->address(type->cast(component));
    // Write returns an error message, empty on success. Reading back through the same address
    // shows that the value reached the component's field; both sides are compared as text.
    ASSERT_EQ(field->type->write(address, c.value), "");
    EXPECT_EQ(field->type->read(address).ToString(), c.value.ToString());
  }
}

}  // namespace
}  // namespace platform::test

namespace platform::test {
namespace {

// The quick arrival check agrees with the path's length at every moment of a walk round the wall:
// far from the end, near it, pending, arrived, and after the path is dropped.
TEST_F(NavTest, RemainingDistanceAtMostAgreesWithTheRemainingDistance) {
  ASSERT_TRUE(baked);
  NavAgent& agent = AddAgent(WallScene::kSouth);
  // The limits include the edge cases. No distance is at or below -1, so that one must give false,
  // while infinity must give true even for a pending path, whose distance is itself infinite.
  const std::vector<float> limits = {-1.0f, 0.0f, 0.005f, 0.5f, 2.0f, 10.0f, 30.0f,
                                     std::numeric_limits<float>::infinity()};
  auto agrees = [&] {
    // The quick check must give the same answer as the plain comparison for each limit; the first
    // mismatch settles it.
    for (float limit : limits)
      if (agent.RemainingDistanceAtMost(limit) != (agent.remainingDistance() <= limit)) return false;
    return true;
  };
  EXPECT_TRUE(agrees());  // no path yet
  ASSERT_TRUE(agent.SetDestination(WallScene::kNorth));
  EXPECT_TRUE(agrees());  // pending
  int disagreements = 0;
  const int frames = StepUntil(
      [&] {
        // Counted before the arrival condition is evaluated, so the frame of arrival is included.
        // Adding up mismatches lets the walk finish and gives one result at the end instead of a
        // failure for each frame.
        disagreements += !agrees();
        return !agent.pathPending() && agent.remainingDistance() <= 0.05f && glm::length(agent.velocity()) < 0.01f;
      },
      kMaxFrames);
  ASSERT_GE(frames, 0) << "the agent did not arrive";
  EXPECT_EQ(disagreements, 0);
  agent.ResetPath();
  // The distance is now 0, so limits from 0 upward must give true and -1 must still give false.
  EXPECT_TRUE(agrees());
}

}  // namespace
}  // namespace platform::test
