#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/packages/WaypointContainer.h"

namespace platform {

class Registry;

// Fills the city with traffic and keeps its live-vehicle count. Every spawnInterval seconds,
// while fewer than maxVehicles are alive, it builds a random vehicle template at the first
// waypoint of a random spawn container, facing the second, and sends the vehicle the message
// "Init" with the container's object so that it starts driving from there. The count goes up with
// every vehicle spawned and down with every VehicleRemoved() that vehicles report when they are
// wrecked or removed.
class TrafficSpawner final : public Component {
 public:
  static void Register(Registry& registry);

  std::vector<TemplateRef> vehicleTemplates;
  std::vector<Ref<WaypointContainer>> spawnContainers;
  int maxVehicles = 10;         // spawning pauses at this many live vehicles
  float spawnInterval = 2.0f;   // seconds between spawns; 0 or less: spawns only on request
  int liveVehicles = 0;         // vehicles alive as far as the spawner knows
  float spawnWait = 0.0f;       // seconds until the next timed spawn

  // The traffic spawner on the first shown object, in scene order; null when there is none.
  [[nodiscard]] static TrafficSpawner* Find();

  // Spawns one vehicle now, whatever the count; empty when there is no template or no spawn
  // container with a waypoint.
  Ref<GameObject> SpawnVehicle();
  // One vehicle fewer; the count never goes below 0.
  void VehicleRemoved();

  void Update() override;

 private:
  [[nodiscard]] std::vector<WaypointContainer*> UsableContainers() const;
};

}  // namespace platform
