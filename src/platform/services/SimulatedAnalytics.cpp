/*
 * Journals analytics requests at once, while the dependency check answers through a posted
 * callback.
 */
#include "platform/services/SimulatedAnalytics.h"

#include <string>
#include <utility>

#include "platform/services/ServiceJournal.h"

namespace platform {

void SimulatedAnalytics::CheckDependencies(CheckCallback onDone) {
  ServiceJournal::Write(kChannel, "check");
  // The status is copied now, so a SetStatus made before the callback runs affects only later
  // checks.
  deferred_.Post([status = status_, onDone = std::move(onDone)] {
    if (onDone) onDone(status);
  });
}

void SimulatedAnalytics::EnableCollection() { ServiceJournal::Write(kChannel, "enable"); }

void SimulatedAnalytics::LogEvent(std::string_view name) {
  ServiceJournal::Write(kChannel, "event " + std::string(name));
}

void SimulatedAnalytics::LogLogin() { ServiceJournal::Write(kChannel, "login"); }

}  // namespace platform
