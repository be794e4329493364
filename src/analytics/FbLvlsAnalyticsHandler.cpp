/*
 * Registers the component by its namespaced name, with its one do-nothing event hook.
 */
#include "analytics/FbLvlsAnalyticsHandler.h"

#include "platform/core/Registry.h"

namespace Prowler {

void FbLvlsAnalyticsHandler::Register(platform::Registry& r) {
  r.Component<FbLvlsAnalyticsHandler>("Prowler::FbLvlsAnalyticsHandler")
      .Method("FireFbEvent", &FbLvlsAnalyticsHandler::FireFbEvent);
}

}  // namespace Prowler
