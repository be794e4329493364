#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Registry;
}

namespace Prowler {

class PowerIndicator;

// The 3D pointer at the nearest enemy. Once a second it finds the nearest shown enemy, puts the
// enemy marker (its OffScreenMarker) on that one alone and counts the enemies near; every frame
// it faces that enemy and pulses the jump-attack indicator while more than two are near. A player
// who has not finished the tutorial never sees it.
class ArrowNavigation : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr float kFarthest = 5000.0f;    // m: enemies this far or farther are never marked
  static constexpr float kNear = 80.0f;          // m: enemies nearer count for the indicator
  static constexpr int kCrowd = 2;               // more near enemies than this pulse the indicator
  static constexpr float kFirstWait = 3.5f;      // s from the start, then kPeriod, to the first search
  static constexpr float kPeriod = 1.0f;         // s between searches

  platform::Ref<platform::GameObject> _trans;  // the nearest enemy of the last search
  int number = 0;                              // enemies nearer than kNear at the last search
  platform::Ref<PowerIndicator> _Jump;

  void FindEnemy();
  platform::Routine FindEnemyHandler(float firstWait);

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool searching_ = false;  // the searches run; they resume each time the pointer is shown again
};

}  // namespace Prowler
