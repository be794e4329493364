/*
 * Assembles the services of a run, filling each gap in the given backends with a simulated one.
 * The simulated adverts, analytics and remote configuration share one queue of deferred calls,
 * which AfterUpdate runs as they fall due.
 */
#include "platform/services/Services.h"

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdService.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/services/SimulatedNotifications.h"
#include "platform/services/SimulatedRemoteConfig.h"

namespace platform {
namespace {

template <class Service, class Simulated, class... Args>
std::unique_ptr<Service> OrSimulated(std::unique_ptr<Service> given, Args&... args) {
  return given ? std::move(given) : std::make_unique<Simulated>(args...);
}

}  // namespace

Services::Services(Backends backends)
    : ads_(OrSimulated<AdService, SimulatedAdService>(std::move(backends.ads), deferred_)),
      analytics_(OrSimulated<AnalyticsService, SimulatedAnalytics>(std::move(backends.analytics), deferred_)),
      remote_(OrSimulated<RemoteConfigService, SimulatedRemoteConfig>(std::move(backends.remote), deferred_)),
      notifications_(OrSimulated<NotificationService, SimulatedNotifications>(std::move(backends.notifications))),
      device_(OrSimulated<DeviceService, SimulatedDevice>(std::move(backends.device))) {}

// A custom set must be added to the engine before the first call here; otherwise that call
// installs an all-simulated set, which later calls then find.
Services& Services::Of(Engine& engine) {
  if (auto* services = engine.GetSystem<Services>()) return *services;
  return engine.AddSystem(std::make_unique<Services>());
}

void Services::AfterUpdate(float /*deltaSeconds*/) { deferred_.RunDue(); }

}  // namespace platform
