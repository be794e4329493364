/*
 * Holds back event reporting until the SDK's dependency check has succeeded. OnAwake requests the
 * check, OnDependencyCheck takes the answer and sets sdkReady, and LogEvent consults that flag for
 * each event.
 */
#include "analytics/FbAnalytics.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

namespace Prowler {

namespace {

platform::AnalyticsService& Sdk() { return platform::Services::Of(platform::Engine::Instance()).analytics(); }

}  // namespace

void FbAnalytics::Register(platform::Registry& r) {
  r.Enum<platform::AnalyticsStatus>("Prowler::DependencyStatus",
                                    {{"Available", platform::AnalyticsStatus::Available},
                                     {"Unavailable", platform::AnalyticsStatus::Unavailable}});
  r.Component<FbAnalytics>("Prowler::FbAnalytics")
      .Field("dependencyStatus", &FbAnalytics::dependencyStatus)
      .Field("sdkReady", &FbAnalytics::sdkReady)
      .Field("IsLogEnabled", &FbAnalytics::IsLogEnabled)
      .Field("InitSuccessful", &FbAnalytics::InitSuccessful)
      .Method("LogEvent", &FbAnalytics::LogEvent)
      .Method("AnalyticsLogin", &FbAnalytics::AnalyticsLogin)
      .Static("instance", &FbAnalytics::instance);
}

void FbAnalytics::ResetStatics() { ResetInstance(); }

void FbAnalytics::OnAwake() {
  logEvents = {};
  // The callback holds a Ref and tests it rather than using a bare this, because the answer may
  // come after the component is gone.
  Sdk().CheckDependencies([self = platform::Ref<FbAnalytics>(this)](platform::AnalyticsStatus status) {
    if (self) self->OnDependencyCheck(status);
  });
}

void FbAnalytics::OnDependencyCheck(platform::AnalyticsStatus status) {
  dependencyStatus = status;
  if (status != platform::AnalyticsStatus::Available) {
    platform::Debug::LogErrorf("Could not resolve all analytics dependencies: {}", platform::ToString(status));
    // Leaves sdkReady false, so LogEvent keeps dropping events.
    return;
  }
  // Collection is enabled before sdkReady is set, so no event passes LogEvent ahead of it, and the
  // login event follows both.
  Sdk().EnableCollection();
  sdkReady = true;
  AnalyticsLogin();
  StartRemoteValues();
}

void FbAnalytics::LogEvent(const std::string& info) {
  if (sdkReady) Sdk().LogEvent(info);
}

void FbAnalytics::AnalyticsLogin() { Sdk().LogLogin(); }

void FbAnalytics::StartRemoteValues() {
  const platform::TypeInfo* remote = platform::Engine::Instance().registry().Find("Prowler::RemoteValues");
  // Found by name at run time, so the spelling must match the registered one exactly; the compiler
  // cannot catch a mismatch, which ends in the warning below.
  const platform::StaticMethodInfo* start = remote ? remote->FindStaticMethod("iniliaze") : nullptr;
  if (!start) {
    platform::Debug::LogWarning("FbAnalytics: no remote values to start");
    return;
  }
  // A failure here is only logged, and event reporting stays on.
  if (platform::CallResult r = start->invoke({}); !r.ok())
    platform::Debug::LogErrorf("FbAnalytics: starting the remote values failed: {}", r.error);
}

}  // namespace Prowler
