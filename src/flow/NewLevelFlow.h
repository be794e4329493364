#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Registry;
}

namespace Prowler {

class GameManager;

// The transition panel between a completed story level and the next one. When it starts it asks
// for an advert and counts the transition; three seconds later it either sends the player to the
// menu to collect the free hero (after story index 2) or the free ball (after index 5), when not
// yet owned, or hides itself and loads the next level.
class NewLevelFlow : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  static constexpr const char* kSessionPref = "Session";  // count of level-to-level transitions
  static constexpr float kDecisionDelay = 3.0f;           // seconds of game time
  static constexpr int kHeroRewardLevel = 2;              // story index whose completion grants hero 1
  static constexpr int kBallRewardLevel = 5;              // story index whose completion grants ball 1

  platform::Ref<GameManager> _game;  // the gameplay manager; the scene's manager when unset

 protected:
  void Start() override;

 private:
  platform::Routine Continue();
  [[nodiscard]] GameManager* Manager() const;
};

}  // namespace Prowler
