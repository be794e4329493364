/*
 * Drives an object along a WaypointPath as a small state machine. StartMove, Resume and SetPath
 * can lead to Begin, which picks the first target; Update then counts down a timed pause and hands
 * the frame to TravelWithAgent or TravelDirectly. Both move currentPoint on through Advance until
 * Finish ends the run. agentPoint_ and agentHeld_ remember what was last asked of the NavAgent, so
 * that it is not asked again every frame.
 */
#include "platform/packages/PathFollower.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavAgent.h"
#include "platform/packages/Steering.h"

namespace platform {

void PathFollower::Register(Registry& registry) {
  registry.Component<PathFollower>("PathFollower")
      .Field("path", &PathFollower::path)
      .Field("speed", &PathFollower::speed)
      .Field("driveToFirstPoint", &PathFollower::driveToFirstPoint)
      .Field("reachDistance", &PathFollower::reachDistance)
      .Field("onPathEnd", &PathFollower::onPathEnd)
      .Field("currentPoint", &PathFollower::currentPoint)
      .Field("isRunning", &PathFollower::isRunning)
      .Field("isPaused", &PathFollower::isPaused)
      .Field("pauseLeft", &PathFollower::pauseLeft)
      .Method("SetPath", &PathFollower::SetPath)
      .Method("SetSpeed", &PathFollower::SetSpeed)
      .Method("StartMove", &PathFollower::StartMove)
      .Method("Pause", &PathFollower::Pause)
      .Method("PauseFor", &PathFollower::PauseFor)
      .Method("Resume", &PathFollower::Resume)
      .Method("Stop", &PathFollower::Stop)
      .Method("HasPath", &PathFollower::HasPath)
      .Method("finished", &PathFollower::finished);
}

NavAgent* PathFollower::Agent() const { return GetComponent<NavAgent>(); }

void PathFollower::SetPath(Ref<WaypointPath> newPath, bool driveToFirst) {
  path = std::move(newPath);
  driveToFirstPoint = driveToFirst;
  currentPoint = 0;
  begun_ = false;
  finished_ = false;
  agentPoint_ = -1;
  if (path && isRunning && !isPaused) Begin();
}

void PathFollower::SetSpeed(float metresPerSecond) {
  speed = metresPerSecond;
  // An idle follower leaves the agent's speed alone; TravelWithAgent writes it with the next
  // destination.
  if (NavAgent* agent = Agent(); agent && isRunning) agent->speed = speed;
}

void PathFollower::StartMove() {
  if (!path) return;
  Unpause();
  isRunning = true;
  Begin();
}

void PathFollower::Pause() {
  isPaused = true;
  pauseLeft = -1.0f;
  if (isRunning) HoldAgent(true);
}

void PathFollower::PauseFor(float seconds) {
  Pause();
  // Set after Pause, which writes -1 for a pause without a time limit. Negative seconds become 0,
  // which ends the pause at the next Update.
  pauseLeft = std::max(seconds, 0.0f);
}

void PathFollower::Resume() {
  if (!path || finished_) return;
  Unpause();
  isRunning = true;
  // A run paused midway carries on from currentPoint; a path set during the pause has begun_ false
  // and starts through Begin.
  if (!begun_) Begin();
}

void PathFollower::Stop() {
  NavAgent* agent = Agent();
  // Only a run under way drops the agent's path; an idle follower leaves the agent's destination
  // as it is.
  if (agent && isRunning) agent->ResetPath();
  HoldAgent(false);
  isRunning = false;
  isPaused = false;
  pauseLeft = -1.0f;
  currentPoint = 0;
  begun_ = false;
  finished_ = false;
  agentPoint_ = -1;
}

void PathFollower::Update() {
  // Comes before the test below, so that a pause running out lets the object move in the same
  // frame.
  TickPause();
  if (!isRunning || isPaused) return;
  WaypointPath* followed = path.Get();
  if (!followed) {
    Stop();
    return;
  }
  if (NavAgent* agent = Agent()) TravelWithAgent(*followed, *agent);
  else TravelDirectly(*followed);
}

void PathFollower::Begin() {
  begun_ = true;
  finished_ = false;
  currentPoint = 0;
  agentPoint_ = -1;
  const int count = path->PointCount();
  if (!driveToFirstPoint && count > 0) {
    const glm::vec3 first = path->PointPosition(0);
    transform().SetPosition(first);
    const glm::vec3 ahead = path->PointPosition(1) - first;
    // A second point on the first, or straight above it, gives no direction on the ground, so the
    // facing is kept.
    if (count > 1 && glm::dot(glm::vec2(ahead.x, ahead.z), glm::vec2(ahead.x, ahead.z)) > 1e-10f)
      transform().SetForward({ahead.x, 0.0f, ahead.z});
    currentPoint = 1;
  }
  // An object placed on a one-point path has nowhere to go (1 >= 1), so onPathEnd is raised before
  // the starting call returns. An empty path ends the same way (0 >= 0).
  if (currentPoint >= count) Finish();
}

void PathFollower::TravelDirectly(WaypointPath& followed) {
  float budget = speed * Time::deltaTime();
  // Bounded, so that a path whose points coincide and whose end restarts it cannot spin forever.
  for (int arrivals = followed.PointCount() + 1; isRunning && budget > 0.0f && arrivals > 0; --arrivals) {
    // Each arrival leaves the unused distance in budget, so one frame can pass several points.
    if (!MoveToward(transform(), followed.PointPosition(currentPoint), budget)) return;
    Advance(followed.PointCount());
  }
}

void PathFollower::TravelWithAgent(WaypointPath& followed, NavAgent& agent) {
  if (!agent.isActiveAndEnabled()) {
    // Forgetting the point makes the agent be sent to it again once it is enabled.
    agentPoint_ = -1;
    return;
  }
  if (agentPoint_ == currentPoint && AgentArrived(agent, followed.PointPosition(currentPoint))) {
    Advance(followed.PointCount());
    if (!isRunning) return;
  }
  if (agentPoint_ == currentPoint) return;
  agent.speed = speed;
  // The point is noted only when the agent accepts it; otherwise the next Update tries again.
  if (agent.SetDestination(followed.PointPosition(currentPoint))) agentPoint_ = currentPoint;
}

bool PathFollower::AgentArrived(const NavAgent& agent, glm::vec3 point) const {
  if (GroundDistance(transform().position(), point) <= reachDistance) return true;
  // An agent may halt stoppingDistance short of the point, so the larger distance counts: 0.2 and
  // 0.5 give 0.5.
  return !agent.pathPending() && agent.RemainingDistanceAtMost(std::max(reachDistance, agent.stoppingDistance));
}

void PathFollower::Advance(int pointCount) {
  if (++currentPoint >= pointCount) Finish();
}

void PathFollower::Finish() {
  isRunning = false;
  finished_ = true;
  currentPoint = std::max(path ? path->PointCount() - 1 : 0, 0);
  // Raised last, so that a listener calling StartMove does not have its new run overwritten.
  onPathEnd.Invoke();
}

void PathFollower::Unpause() {
  isPaused = false;
  pauseLeft = -1.0f;
  HoldAgent(false);
}

void PathFollower::TickPause() {
  if (!isPaused || pauseLeft < 0.0f) return;
  pauseLeft -= Time::deltaTime();
  if (pauseLeft <= 0.0f) Unpause();
}

void PathFollower::HoldAgent(bool hold) {
  NavAgent* agent = Agent();
  // Acting only on a change keeps an isStopped set by other code when this follower holds no
  // pause.
  if (!agent || hold == agentHeld_) return;
  agentHeld_ = hold;
  agent->isStopped = hold;
}

}  // namespace platform
