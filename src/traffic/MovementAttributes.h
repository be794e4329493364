#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Random;
class Registry;
}  // namespace platform

namespace MyCarAI {

// How an opponent car drives: its speeds, its waits, and the paths it drives in turn. Each path
// element is a scene object carrying a waypoint path of the path follower.
struct MovementAttributes {
  float NormalSpeed = 1.0f;        // m/s, follower speed while patrolling
  float EscapeSpeed = 2.0f;        // m/s, follower speed while escaping
  float WaitBeforeMove = 2.0f;     // s before the first patrol leg; 0 once patrolling has begun
  float waitBeforeEscape = 1.0f;   // s; configuration only
  float WaitAtPatrolPoint = 0.0f;  // s the car stands at the end of a path (patrol and escape)
  float WaitAtEscapePoint = 0.0f;  // s; configuration only
  std::vector<platform::Ref<platform::GameObject>> PatrolPath;  // the paths the car drives
  std::vector<platform::Ref<platform::GameObject>> EscapePath;  // configuration only
  int currentPatrolPathIndex = 0;  // into PatrolPath
  int currentEscapePathIndex = 0;  // into EscapePath

  // PatrolPath[currentPatrolPathIndex]; null when the index is outside the list or the element is
  // unset or gone.
  [[nodiscard]] platform::GameObject* CurrentPatrolPath() const;
  // Ping-pong over the list, each end visited twice: from index 0 of three paths the indices run
  // 1, 2, 2, 1, 0, 0, 1, ... Returns the new current path.
  platform::GameObject* NextPatrolPath();
  // Up to one draw per path of a uniform index; the first that differs from the current one
  // becomes current (when none does, the index stays). Returns the new current path.
  platform::GameObject* NextRandomPatrolPath(platform::Random& random);

  static void Register(platform::Registry& registry);

 private:
  bool BackToPatrolRoutine = false;  // the ping-pong is walking back toward index 0
};

}  // namespace MyCarAI
