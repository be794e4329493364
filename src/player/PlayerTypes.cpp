#include "player/PlayerTypes.h"

#include "player/CharacterUIMode.h"
#include "player/ControlsSwitcher.h"
#include "player/FTPSManager.h"

namespace Prowler {

void RegisterPlayerTypes(platform::Registry& registry) {
  FTPSManager::Register(registry);
  CharacterUIMode::Register(registry);
  ControlsSwitcher::Register(registry);
}

void ResetPlayerStatics() {
  FTPSManager::ResetStatics();
  ControlsSwitcher::ResetStatics();
}

}  // namespace Prowler
