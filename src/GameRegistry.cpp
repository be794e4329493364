#include "GameRegistry.h"

#include "state/StateTypes.h"

namespace prowler {

void RegisterGameTypes(platform::Registry& registry) { Prowler::RegisterStateTypes(registry); }

void ResetGameStatics() { Prowler::ResetStateStatics(); }

}  // namespace prowler
