#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class Label;
class Registry;
}  // namespace platform

namespace Prowler {

// The mission's spawner of path-following traffic vehicles. Every timeInterval seconds, while
// spawning is allowed and fewer than trafficLimit vehicles have been spawned, one template is
// drawn and a copy of it set off on every path from that path's spawn position. The level sets
// trafficLimit from its traffic density.
class TrafficManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  std::vector<std::string> TagsToDetect;  // given to every spawned vehicle
  bool ApplySpeed = false;                // spawned vehicles move at Speed
  float Speed = 10.0f;                    // m/s
  std::vector<platform::Ref<platform::GameObject>> WayPoints;          // each carries a WaypointPath
  std::vector<platform::Ref<platform::GameObject>> CarSpwanPosition;  // one per path, same index
  std::vector<platform::TemplateRef> Carz;  // vehicle templates; the last is drawn only when alone
  float timeInterval = 5.0f;                // s between spawn waves
  int trafficLimit = 0;                     // vehicles
  platform::Ref<platform::Label> counterUi;  // shows the spawned count; optional

  static bool SpawnTraffic;         // false while a vehicle stands stopped for the player
  static int TotalTrafficVehicles;  // vehicles spawned since the level started

  static constexpr const char* kCounterPrefix = "Traffic : ";

 protected:
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] bool WaveDue() const;
  void SpawnWave();
  [[nodiscard]] int DrawTemplateIndex() const;
  void SpawnOnPath(const platform::Template& vehicle, std::size_t pathIndex);

  float time = 0.0f;       // s since the level started
  float totalTime = 0.0f;  // s at which the next wave is due
};

}  // namespace Prowler
