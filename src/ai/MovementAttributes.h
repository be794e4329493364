#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Random;
class Registry;
}  // namespace platform

namespace AIPackage {

// How an on-foot character moves: its speeds, its waits, and the points it patrols and escapes
// along. The path accessors return the placement of a point, or null when there is none (an
// empty path, an index outside it, or a point that is unset or gone).
struct MovementAttributes {
  float WalkSpeed = 1.0f;          // m/s, navigation speed while patrolling
  float RunSpeed = 2.0f;           // m/s, navigation speed while alerted or escaping
  float WaitBeforeMove = 2.0f;     // s before the first patrol leg; 0 once it has begun
  float waitBeforeEscape = 1.0f;   // s before every escape leg
  float waitBeforeChase = 2.0f;    // s before the first chase; 0 once it has begun
  float WaitAtPatrolPoint = 0.0f;  // s of standing at each patrol point
  float WaitAtEscapePoint = 0.0f;  // s of standing at each escape point
  std::vector<platform::Ref<platform::GameObject>> PatrolPath;  // patrol points
  std::vector<platform::Ref<platform::GameObject>> EscapePath;  // escape points, walked once in order
  int currentPatrolPathIndex = 0;    // into PatrolPath
  int currentEscapePathIndex = 0;    // into EscapePath
  bool BackToPatrolRoutine = false;  // the back-and-forth patrol is walking back toward index 0

  [[nodiscard]] platform::GameObject* CurrentPatrolPath() const;
  // Back and forth along the points, each end point returned twice in a row: with points A, B, C
  // the points from A run B, C, C, B, A, A, B, ... Returns the new current point.
  platform::GameObject* NextPatrolPath();
  // Up to one uniform draw per point; the first that differs from the current index becomes
  // current (when none does, the index stays). Returns the new current point.
  platform::GameObject* NextRandomPatrolPath(platform::Random& random);
  [[nodiscard]] platform::GameObject* CurrentEscapePath() const;
  // Advances to the next escape point and returns it; at the last point (or on an empty path)
  // returns null and leaves the index.
  platform::GameObject* NextEscapePath();

  static void Register(platform::Registry& registry);
};

}  // namespace AIPackage
