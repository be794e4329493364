/*
 * Gathers the registration of the analytics types into one call and the reset of their class-wide
 * state into another, which goes through FbAnalytics.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/FbAnalytics.h"
#include "analytics/FbLvlsAnalyticsHandler.h"
#include "analytics/GAListener.h"
#include "analytics/LevelDetectorFbAnalytic.h"

namespace Prowler {

void RegisterAnalyticsTypes(platform::Registry& registry) {
  FbAnalytics::Register(registry);
  LevelDetectorFbAnalytic::Register(registry);
  GAListener::Register(registry);
  FbLvlsAnalyticsHandler::Register(registry);
}

void ResetAnalyticsStatics() { FbAnalytics::ResetStatics(); }

}  // namespace Prowler
