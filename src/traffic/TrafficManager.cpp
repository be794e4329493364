/*
 * Spawns traffic in timed waves and sets each new vehicle going. Update adds frame time to a
 * clock; when a wave is due, one template is drawn and handed to SpawnOnPath for each path, which
 * copies it, configures its TrafficVehicleController and calls StartMove. The static SpawnTraffic
 * flag links both classes: a controller clears it when its vehicle stops for a detected body and
 * sets it again on release, which holds back or allows waves here.
 */
#include "traffic/TrafficManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/packages/PathFollower.h"
#include "platform/packages/WaypointPath.h"
#include "platform/ui/Label.h"
#include "traffic/TrafficVehicleController.h"

namespace Prowler {

bool TrafficManager::SpawnTraffic = true;
int TrafficManager::TotalTrafficVehicles = 0;

void TrafficManager::Register(platform::Registry& r) {
  r.Component<TrafficManager>("Prowler::TrafficManager")
      .Field("TagsToDetect", &TrafficManager::TagsToDetect)
      .Field("ApplySpeed", &TrafficManager::ApplySpeed)
      .Field("Speed", &TrafficManager::Speed)
      .Field("WayPoints", &TrafficManager::WayPoints)
      .Field("CarSpwanPosition", &TrafficManager::CarSpwanPosition)
      .Field("Carz", &TrafficManager::Carz)
      .Field("timeInterval", &TrafficManager::timeInterval)
      .Field("trafficLimit", &TrafficManager::trafficLimit)
      .Field("counterUi", &TrafficManager::counterUi)
      .Field("time", &TrafficManager::time)
      .Field("totalTime", &TrafficManager::totalTime)
      .Static("SpawnTraffic", &TrafficManager::SpawnTraffic)
      .Static("TotalTrafficVehicles", &TrafficManager::TotalTrafficVehicles);
}

void TrafficManager::ResetStatics() {
  SpawnTraffic = true;
  TotalTrafficVehicles = 0;
}

// The statics outlive the component, so a new level has to set them again. The first wave falls
// due one full interval after the start.
void TrafficManager::Start() {
  TotalTrafficVehicles = 0;
  totalTime = timeInterval;
  SpawnTraffic = true;
}

void TrafficManager::Update() {
  if (platform::Label* counter = counterUi.Get()) counter->text = kCounterPrefix + std::to_string(TotalTrafficVehicles);
  time += platform::Time::deltaTime();
  if (!WaveDue()) return;
  SpawnWave();
  // Counted from the last due time rather than from now, so an interval of 5 gives 5, 10, 15 s
  // whatever the frame length. It also advances when SpawnWave found no usable template.
  totalTime += timeInterval;
}

bool TrafficManager::WaveDue() const {
  return time > totalTime && SpawnTraffic && TotalTrafficVehicles < trafficLimit;
}

// The same template goes on every path, even when that overshoots the limit.
void TrafficManager::SpawnWave() {
  // One draw serves the whole wave, so its vehicles are copies of the same template.
  const int drawn = DrawTemplateIndex();
  if (drawn < 0 || !Carz[static_cast<std::size_t>(drawn)]) return;
  const platform::Template& vehicle = *Carz[static_cast<std::size_t>(drawn)];
  for (std::size_t i = 0; i < WayPoints.size(); ++i) SpawnOnPath(vehicle, i);
}

// Uniform over every template but the last; a lone template is always drawn; -1 without any.
int TrafficManager::DrawTemplateIndex() const {
  const int count = static_cast<int>(Carz.size());
  if (count <= 1) return count - 1;
  // With four templates this is Range(0, 3), whose upper bound is exclusive: indices 0 to 2.
  return platform::Engine::Instance().random().Range(0, count - 1);
}

// A path without a spawn position gets no vehicle.
void TrafficManager::SpawnOnPath(const platform::Template& vehicle, std::size_t pathIndex) {
  if (pathIndex >= CarSpwanPosition.size() || !CarSpwanPosition[pathIndex]) return;
  const platform::Transform& spawnPoint = CarSpwanPosition[pathIndex]->transform();
  platform::GameObject* spawned =
      platform::Engine::Instance().Instantiate(vehicle, spawnPoint.position(), spawnPoint.rotation());
  if (!spawned) return;
  // Counted before the controller check, so a copy without a controller still uses up part of
  // trafficLimit.
  ++TotalTrafficVehicles;
  auto* controller = spawned->GetComponent<TrafficVehicleController>();
  if (!controller) return;
  // Speed and path must be set before StartMove, which passes CarMovment.Speed to the follower and
  // sets it going.
  if (ApplySpeed) controller->CarMovment.Speed = Speed;
  controller->TagsToDetect = TagsToDetect;
  if (auto* follower = spawned->GetComponent<platform::PathFollower>(); follower && WayPoints[pathIndex])
    follower->SetPath(WayPoints[pathIndex]->GetComponent<platform::WaypointPath>(), /*driveToFirst=*/true);
  controller->StartMove();
}

}  // namespace Prowler
