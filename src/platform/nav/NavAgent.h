#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/nav/NavPath.h"

struct dtCrowdAgent;

namespace platform {

class NavSystem;
class Registry;

// A character or vehicle moved over the navigation surface. While enabled on a shown object it
// is one agent of the navigation system's crowd: placed at the surface point nearest its object
// when enabled (within NavSurface::kSnapHalfExtents), then every frame the object follows the
// crowd's position and turns about Y toward its velocity. Disabled, it drops out of the crowd,
// forgets its destination, does not move and is not on the surface. Moving the object from other
// code re-places the agent at the surface point nearest the new position, keeping its
// destination.
class NavAgent final : public Component {
 public:
  static void Register(Registry& registry);

  NavAgent() = default;
  ~NavAgent() override;
  NavAgent(const NavAgent&) = delete;
  NavAgent& operator=(const NavAgent&) = delete;

  float speed = 3.5f;             // m/s, top speed along the path
  float acceleration = 8.0f;      // m/s², how fast the velocity changes
  float angularSpeed = 120.0f;    // degrees/s, turning toward the direction of travel
  float stoppingDistance = 0.0f;  // m, brakes so as to halt this far from the end of the path
  bool isStopped = false;         // true: brakes and holds still, keeping its path

  // Heads for the surface point nearest to target; the path is planned during the next crowd
  // step (pathPending until then). False when the agent is not on the surface or target is not
  // near it (the agent then stops and reports an invalid path).
  bool SetDestination(glm::vec3 target);
  // Drops the destination and path; the agent brakes to a halt.
  void ResetPath();
  // Moves the agent (and its object) to the surface point nearest to position, dropping its path.
  // False, leaving it where it was, when no surface point is near.
  bool Warp(glm::vec3 position);

  // The destination last set, or the agent's position when it has none.
  [[nodiscard]] glm::vec3 destination() const;
  // A planned path is being followed (not pending, not failed).
  [[nodiscard]] bool hasPath() const;
  // Along the path to its end (m): 0 without a path, infinite while the path is pending or when
  // the agent is off the surface.
  [[nodiscard]] float remainingDistance() const;
  // remainingDistance() <= distance, without walking the path's corners when the straight line to
  // the path's end is already longer (the usual case far from the end).
  [[nodiscard]] bool RemainingDistanceAtMost(float distance) const;
  [[nodiscard]] bool pathPending() const;
  [[nodiscard]] bool isOnNavMesh() const noexcept { return crowdIndex_ >= 0; }
  // m/s, world space; zero off the surface.
  [[nodiscard]] glm::vec3 velocity() const;
  // Complete without a destination; Invalid off the surface or when the destination could not
  // be reached at all.
  [[nodiscard]] NavPathStatus pathStatus() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavSystem;

  [[nodiscard]] const dtCrowdAgent* crowdAgent() const;
  // The top speed handed to the crowd: zero while stopped; near the end of the path, no more than
  // lets it brake to a halt at the stopping distance.
  [[nodiscard]] float CrowdSpeed() const noexcept;

  NavSystem* system_ = nullptr;
  int crowdIndex_ = -1;
  glm::vec3 destination_{0.0f};
  bool hasDestination_ = false;
  bool destinationUnreachable_ = false;
  float pathLeft_ = 0.0f;           // m, after the last crowd step; infinite while the end is far
  glm::vec3 placedPosition_{0.0f};  // the object's world position as last written by the crowd
  float crowdSpeed_ = 0.0f;         // the parameters the crowd agent last received
  float crowdAcceleration_ = 0.0f;
};

}  // namespace platform
