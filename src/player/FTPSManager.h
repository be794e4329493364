#pragma once

#include "platform/core/Component.h"
#include "state/SharedEnums.h"

namespace platform {
class Registry;
}

namespace Prowler {

// The character mode manager (on the scene object tagged "ControllerManager"): whether the player
// is on foot or at the wheel. This holds what the mission start uses: the two spawn points the
// level writes, placing the player at them, and recording the mode the level selects. Switching
// the hero in and out of the car, cameras and the mode-change event come with the rest of it.
class FTPSManager : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  CharacterMode Mode = CharacterMode::Default;      // current mode; the scene value is the one before the first selection
  CharacterMode PrevMode = CharacterMode::Default;  // mode before the last selection
  platform::Ref<platform::GameObject> PlayerSpwanPoint;  // where the hero is put on foot
  platform::Ref<platform::GameObject> CarSpwarnPoint;    // where the selected car is put

  // Puts the object tagged "Player" at PlayerSpwanPoint (position and rotation) when both exist.
  void SetPlayerToSpawnPoints();
  // Records the requested mode as Mode, the previous one as PrevMode.
  void SelectMode(CharacterMode mode);
};

}  // namespace Prowler
