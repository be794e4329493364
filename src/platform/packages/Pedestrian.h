#pragma once

#include "platform/core/Component.h"
#include "platform/core/Hook.h"
#include "platform/packages/WaypointContainer.h"

namespace platform {

class Registry;

// A city pedestrian. It walks the waypoints of its container in order, then goes on into one of
// the container's next containers picked at random, and stands still at a dead end. Kill() ends
// it: it stops, raises onKilled and is removed removeDelay seconds later.
class Pedestrian final : public Component {
 public:
  static void Register(Registry& registry);

  Ref<WaypointContainer> container;  // the stretch being walked; the first one, from the scene
  float walkSpeed = 1.4f;            // m/s
  float removeDelay = 5.0f;          // seconds from death to removal; negative: the body stays
  Hook<> onKilled;
  int currentWaypoint = 0;           // index in the container of the waypoint walked to
  bool isWalking = true;             // false at a dead end and once dead
  bool isDead = false;

  // Kills the pedestrian; nothing when already dead.
  void Kill();

  void Update() override;

 private:
  void GoOn();
};

}  // namespace platform
