/*
 * Walks an object through the children of a WaypointContainer and on into a following container.
 * Update spends the frame's distance through MoveToward, with currentWaypoint counting up on each
 * arrival, and calls GoOn when the container is missing or used up. GoOn picks the next container
 * or clears isWalking, which ends the loop. Kill clears it too, and nothing here sets it again.
 */
#include "platform/packages/Pedestrian.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/packages/Steering.h"

namespace platform {

namespace {
constexpr int kMaxStepsPerFrame = 64;  // waypoints and stretches passed in one frame at most
}  // namespace

void Pedestrian::Register(Registry& registry) {
  registry.Component<Pedestrian>("Pedestrian")
      .Field("container", &Pedestrian::container)
      .Field("walkSpeed", &Pedestrian::walkSpeed)
      .Field("removeDelay", &Pedestrian::removeDelay)
      .Field("onKilled", &Pedestrian::onKilled)
      .Field("currentWaypoint", &Pedestrian::currentWaypoint)
      .Field("isWalking", &Pedestrian::isWalking)
      .Field("isDead", &Pedestrian::isDead)
      .Method("Kill", &Pedestrian::Kill);
}

void Pedestrian::Kill() {
  if (isDead) return;
  // Set before onKilled is raised, so that a listener calling Kill again returns at once.
  isDead = true;
  isWalking = false;
  onKilled.Invoke();
  if (removeDelay >= 0.0f) Engine::Instance().Destroy(gameObject(), removeDelay);
}

void Pedestrian::Update() {
  float budget = walkSpeed * Time::deltaTime();
  // Bounded, so that a loop of empty or coincident stretches cannot hold the frame.
  for (int steps = kMaxStepsPerFrame; isWalking && budget > 0.0f && steps > 0; --steps) {
    WaypointContainer* walked = container.Get();
    if (!walked || currentWaypoint >= walked->WaypointCount()) {
      GoOn();
      // Changing container uses up a step but no distance, so the walk goes on within this frame.
      continue;
    }
    if (!MoveToward(transform(), walked->transform().GetChild(currentWaypoint)->position(), budget)) return;
    ++currentWaypoint;
  }
}

void Pedestrian::GoOn() {
  const std::vector<WaypointContainer*> next = container ? container->NextContainers() : std::vector<WaypointContainer*>{};
  if (next.empty()) {
    isWalking = false;
    return;
  }
  const int pick = Engine::Instance().random().Range(0, static_cast<int>(next.size()));
  container = next[static_cast<std::size_t>(pick)];
  currentWaypoint = 0;
}

}  // namespace platform
