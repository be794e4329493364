/*
 * Maps an analytics status to a view of static text, never dangling.
 */
#include "platform/services/AnalyticsService.h"

namespace platform {

std::string_view ToString(AnalyticsStatus status) noexcept {
  return status == AnalyticsStatus::Available ? "Available" : "Unavailable";
}

}  // namespace platform
