#include "player/PlayerTypes.h"

#include "player/FTPSManager.h"

namespace Prowler {

void RegisterPlayerTypes(platform::Registry& registry) { FTPSManager::Register(registry); }

}  // namespace Prowler
