#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A target for level hooks that pass an event name, kept so that scenes may bind it; it reports
// nothing.
class FbLvlsAnalyticsHandler : public platform::Component {
 public:
  static void Register(platform::Registry& registry);

  void FireFbEvent(const std::string& /*str*/) {}
};

}  // namespace Prowler
