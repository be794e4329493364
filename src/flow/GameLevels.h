#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

class Level;

// The level registry of the gameplay scene: when the scene starts it activates exactly one level
// (the tutorial until it has been passed, else the chosen story level, or the open-world level in
// open-world and survival modes) and forwards the hero's death to it.
class GameLevels : public platform::Component {
 public:
  static void Register(platform::Registry& registry);
  static void ResetStatics();

  static platform::Ref<GameLevels> Instance;  // set when the registry is created

  GameMode GameType = GameMode::StoryMode;  // GameConstants::mode, taken at start
  std::vector<platform::Ref<Level>> StoryMission;   // by story index, 0..19
  std::vector<platform::Ref<Level>> CareerMission;  // not consulted
  platform::Ref<Level> DemoMission;                 // the tutorial level
  platform::Ref<Level> OpenModeLevel;               // open-world and survival play
  platform::Ref<Level> currentLevel;                // the level activated (run time)
  int CurrentLevel = 0;                             // not consulted
  bool TestMode = false;                            // not consulted

  // Fails the running level with Death; nothing when no level was activated.
  void PlayerDead();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Activate(const platform::Ref<Level>& level);
  [[nodiscard]] platform::Ref<Level> ChosenLevel() const;
};

}  // namespace Prowler
