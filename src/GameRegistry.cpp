#include "GameRegistry.h"

#include "ads/AdsTypes.h"
#include "flow/FlowTypes.h"
#include "mission/MissionTypes.h"
#include "player/PlayerTypes.h"
#include "state/StateTypes.h"
#include "traffic/TrafficTypes.h"
#include "vehicles/VehicleTypes.h"

namespace prowler {

void RegisterGameTypes(platform::Registry& registry) {
  Prowler::RegisterStateTypes(registry);
  Prowler::RegisterFlowTypes(registry);
  Prowler::RegisterMissionTypes(registry);
  Prowler::RegisterPlayerTypes(registry);
  Prowler::RegisterVehicleTypes(registry);
  Prowler::RegisterTrafficTypes(registry);
  Prowler::RegisterAdsTypes(registry);
}

void ResetGameStatics() {
  Prowler::ResetStateStatics();
  Prowler::ResetFlowStatics();
  Prowler::ResetMissionStatics();
  Prowler::ResetPlayerStatics();
  Prowler::ResetVehicleStatics();
  Prowler::ResetAdsStatics();
}

}  // namespace prowler
