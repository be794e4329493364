/*
 * Fans one call out to twelve subsystems, each of which registers its own types or resets its own
 * statics. The two functions name the same subsystems in the same order, and neither calls the
 * other. A new subsystem with class-wide state needs a line in both: left out of the second, its
 * state would carry over from one run into the next.
 */
#include "GameRegistry.h"

#include "ads/AdsTypes.h"
#include "ai/AiTypes.h"
#include "analytics/AnalyticsTypes.h"
#include "flow/FlowTypes.h"
#include "mission/MissionTypes.h"
#include "player/PlayerTypes.h"
#include "props/PropsTypes.h"
#include "state/StateTypes.h"
#include "traffic/TrafficTypes.h"
#include "ui/UiTypes.h"
#include "util/UtilTypes.h"
#include "vehicles/VehicleTypes.h"

namespace prowler {

void RegisterGameTypes(platform::Registry& registry) {
  Prowler::RegisterStateTypes(registry);
  Prowler::RegisterFlowTypes(registry);
  Prowler::RegisterMissionTypes(registry);
  Prowler::RegisterPlayerTypes(registry);
  Prowler::RegisterVehicleTypes(registry);
  Prowler::RegisterTrafficTypes(registry);
  Prowler::RegisterAiTypes(registry);
  Prowler::RegisterPropsTypes(registry);
  Prowler::RegisterUiTypes(registry);
  Prowler::RegisterAdsTypes(registry);
  Prowler::RegisterAnalyticsTypes(registry);
  Prowler::RegisterUtilTypes(registry);
}

void ResetGameStatics() {
  Prowler::ResetStateStatics();
  Prowler::ResetFlowStatics();
  Prowler::ResetMissionStatics();
  Prowler::ResetPlayerStatics();
  Prowler::ResetVehicleStatics();
  Prowler::ResetTrafficStatics();
  Prowler::ResetAiStatics();
  Prowler::ResetPropsStatics();
  Prowler::ResetUiStatics();
  Prowler::ResetAdsStatics();
  Prowler::ResetAnalyticsStatics();
  Prowler::ResetUtilStatics();
}

}  // namespace prowler
