#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "platform/packages/WaypointPath.h"

namespace platform {

class NavAgent;
class Registry;

// Moves its object along a waypoint path, point after point, at `speed`. When the object has a
// NavAgent it travels through it (one destination per point; a disabled agent holds it still);
// otherwise it moves straight from point to point, facing the way it goes. Reaching the last
// point ends the run and raises onPathEnd.
//
// A run starts with StartMove (from the first point) or Resume (from where the path stands). It
// begins at the first point: placed on it at once, or travelling to it first when
// driveToFirstPoint is set. Pauses hold the object until Resume or for a number of seconds; Stop
// ends the run and rewinds the path.
class PathFollower final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<WaypointPath> path;          // the path followed
  float speed = 5.0f;              // m/s
  bool driveToFirstPoint = false;  // true: travel to the first point; false: start placed on it
  float reachDistance = 0.2f;      // m (seen from above): when travelling through a NavAgent,
                                   // this near a point, or its stopping distance, counts as there
  Hook<> onPathEnd;

  int currentPoint = 0;      // index of the point being travelled to
  bool isRunning = false;    // a run is under way (paused or not)
  bool isPaused = false;
  float pauseLeft = -1.0f;   // seconds of a timed pause left; negative: paused until resumed

  // A new path, rewound to its start; a run under way carries on along it (from its first point).
  void SetPath(Ref<WaypointPath> newPath, bool driveToFirst);
  void SetSpeed(float metresPerSecond);
  // Runs the path from its first point (again), unpaused. Nothing without a path.
  void StartMove();
  // Holds still until Resume (or, for PauseFor, until the seconds of game time have passed).
  void Pause();
  void PauseFor(float seconds);
  // Unpauses and carries on, starting the run when none is under way. Nothing without a path or
  // once the path has been run to its end (StartMove or SetPath start it again).
  void Resume();
  // Ends the run and rewinds the path; the NavAgent, when there is one, drops its destination.
  void Stop();

  [[nodiscard]] bool HasPath() const { return static_cast<bool>(path); }
  [[nodiscard]] WaypointPath* currentPath() const { return path.Get(); }
  // The last point was reached and no run has started since.
  [[nodiscard]] bool finished() const noexcept { return finished_; }

  void Update() override;

 private:
  void Begin();
  void TravelDirectly(WaypointPath& followed);
  void TravelWithAgent(WaypointPath& followed, NavAgent& agent);
  [[nodiscard]] bool AgentArrived(const NavAgent& agent, glm::vec3 point) const;
  void Advance(int pointCount);
  void Finish();
  void Unpause();
  void TickPause();
  void HoldAgent(bool hold);
  [[nodiscard]] NavAgent* Agent() const;

  bool begun_ = false;       // the run has settled on its first point
  bool finished_ = false;
  bool agentHeld_ = false;   // this follower stopped the agent for a pause
  int agentPoint_ = -1;      // the point the agent was last sent to; -1: none
};

}  // namespace platform
