#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/DeviceService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/RemoteConfigService.h"

namespace platform {

class Engine;

// The outside services of one run, owned by the engine as one of its systems. The replies that
// simulated services defer are delivered after Update, at the next frame step.
class Services final : public EngineSystem {
 public:
  // Implementations to use in place of the simulated ones; any left empty is simulated.
  struct Backends {
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<RemoteConfigService> remote;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<DeviceService> device;
  };

  Services() : Services(Backends{}) {}
  explicit Services(Backends backends);

  // The engine's services; every service is simulated when none were added before.
  [[nodiscard]] static Services& Of(Engine& engine);

  [[nodiscard]] AdService& ads() noexcept { return *ads_; }
  [[nodiscard]] AnalyticsService& analytics() noexcept { return *analytics_; }
  [[nodiscard]] RemoteConfigService& remote() noexcept { return *remote_; }
  [[nodiscard]] NotificationService& notifications() noexcept { return *notifications_; }
  [[nodiscard]] DeviceService& device() noexcept { return *device_; }

  void AfterUpdate(float deltaSeconds) override;

 private:
  DeferredCalls deferred_;  // declared first: the simulated services hold on to it
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<RemoteConfigService> remote_;
  std::unique_ptr<NotificationService> notifications_;
  std::unique_ptr<DeviceService> device_;
};

}  // namespace platform
