#pragma once

#include <string_view>

#include "platform/services/AnalyticsService.h"
#include "platform/services/DeferredCalls.h"

namespace platform {

// Stands in for the analytics SDK: every request is written to the "analytics" journal. The
// dependency check reports the configured status (available by default) at the next frame step.
class SimulatedAnalytics final : public AnalyticsService {
 public:
  static constexpr std::string_view kChannel = "analytics";

  explicit SimulatedAnalytics(DeferredCalls& deferred) : deferred_(deferred) {}

  void CheckDependencies(CheckCallback onDone) override;
  void EnableCollection() override;
  void LogEvent(std::string_view name) override;
  void LogLogin() override;

  // The status that the following checks report.
  void SetStatus(AnalyticsStatus status) noexcept { status_ = status; }

 private:
  DeferredCalls& deferred_;
  AnalyticsStatus status_ = AnalyticsStatus::Available;
};

}  // namespace platform
