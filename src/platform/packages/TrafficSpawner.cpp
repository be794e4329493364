/*
 * Counts a timer down on each update and, when it runs out below the vehicle limit, spawns from
 * the templates and containers usable at that moment. SpawnVehicle() can also be called directly
 * and then ignores timer and limit, so liveVehicles may exceed maxVehicles. Both paths share that
 * count, and a vehicle that goes without a VehicleRemoved() call keeps its place taken.
 */
#include "platform/packages/TrafficSpawner.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Messages.h"
#include "platform/core/Registry.h"

namespace platform {

void TrafficSpawner::Register(Registry& registry) {
  registry.Component<TrafficSpawner>("TrafficSpawner")
      .Field("vehicleTemplates", &TrafficSpawner::vehicleTemplates)
      .Field("spawnContainers", &TrafficSpawner::spawnContainers)
      .Field("maxVehicles", &TrafficSpawner::maxVehicles)
      .Field("spawnInterval", &TrafficSpawner::spawnInterval)
      .Field("liveVehicles", &TrafficSpawner::liveVehicles)
      .Field("spawnWait", &TrafficSpawner::spawnWait)
      .Method("SpawnVehicle", &TrafficSpawner::SpawnVehicle)
      .Method("VehicleRemoved", &TrafficSpawner::VehicleRemoved);
}

TrafficSpawner* TrafficSpawner::Find() {
  Engine* engine = Engine::TryInstance();
  return engine ? engine->FindObjectOfType<TrafficSpawner>() : nullptr;
}

void TrafficSpawner::Update() {
  if (spawnInterval <= 0.0f) return;
  spawnWait -= Time::deltaTime();
  if (spawnWait > 0.0f) return;
  // Adding the interval carries the overshoot over: with a 2 s interval, a wait of -0.02 becomes
  // 1.98. The wait restarts even at the limit, so a freed place is filled when the timer next runs
  // out, not at once.
  spawnWait += spawnInterval;
  if (liveVehicles < maxVehicles) SpawnVehicle();
}

// Leaves out containers that are gone or have no children; SpawnVehicle() relies on this when it
// takes the first waypoint.
std::vector<WaypointContainer*> TrafficSpawner::UsableContainers() const {
  std::vector<WaypointContainer*> usable;
  for (const Ref<WaypointContainer>& container : spawnContainers)
    if (WaypointContainer* alive = container.Get(); alive && alive->WaypointCount() > 0) usable.push_back(alive);
  return usable;
}

Ref<GameObject> TrafficSpawner::SpawnVehicle() {
  std::vector<const Template*> templates;
  for (const TemplateRef& vehicle : vehicleTemplates)
    if (vehicle) templates.push_back(vehicle.get());
  const std::vector<WaypointContainer*> containers = UsableContainers();
  if (templates.empty() || containers.empty()) return {};

  Engine& engine = Engine::Instance();
  const Template& vehicle = *templates[static_cast<std::size_t>(engine.random().Range(0, static_cast<int>(templates.size())))];
  WaypointContainer& start = *containers[static_cast<std::size_t>(engine.random().Range(0, static_cast<int>(containers.size())))];
  const std::vector<Transform*> waypoints = start.Waypoints();
  const glm::vec3 position = waypoints.front()->position();
  // The height difference is dropped below, so the vehicle starts level on a slope. With a single
  // waypoint the direction is zero.
  const glm::vec3 ahead = waypoints.size() > 1 ? waypoints[1]->position() - position : glm::vec3(0.0f);
  GameObject* spawned = engine.Instantiate(vehicle, position, LookRotation({ahead.x, 0.0f, ahead.z}));
  if (!spawned) return {};
  // Counted before Init goes out, so a vehicle that reports its removal while handling Init is
  // taken off a count that includes it.
  ++liveVehicles;
  SendMessage(*spawned, "Init", Value(Ref<GameObject>(&start.gameObject())));
  return spawned;
}

void TrafficSpawner::VehicleRemoved() { liveVehicles = std::max(liveVehicles - 1, 0); }

}  // namespace platform
