/*
 * Gathers the subsystem's registration and reset into one call each; a new state type has to be
 * added to the list here to be registered.
 */
#include "state/StateTypes.h"

#include "state/GameCoinUI.h"
#include "state/GameConstants.h"
#include "state/GameXP.h"
#include "state/RealTime.h"
#include "state/SharedEnums.h"

namespace Prowler {

void RegisterStateTypes(platform::Registry& registry) {
  RegisterSharedEnums(registry);
  GameConstants::Register(registry);
  MyKeyring::Register(registry);
  RealTime::Register(registry);
  GameCoinUI::Register(registry);
  GameXP::Register(registry);
}

// This covers the key ring too, since GameConstants::Reset also restores MyKeyring.
void ResetStateStatics() { GameConstants::Reset(); }

}  // namespace Prowler
