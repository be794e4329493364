#pragma once

#include <optional>
#include <vector>

#include "vehicles/UpgradeLevel.h"

namespace platform {
class Registry;
}

namespace Prowler {

// A car's upgrade ladder: element 0 is the stock car, CurrentUpgradeLevel the step reached.
struct CarSpecs {
  int CurrentUpgradeLevel = 0;  // index into Upgrades; stored
  std::vector<UpgradeLevel> Upgrades;

  [[nodiscard]] UpgradeLevel getCurrentUpgradeValues() const;
  // The step after the current one; nothing on the last step.
  [[nodiscard]] std::optional<UpgradeLevel> getNextUpgradeValues() const;
  [[nodiscard]] bool isFullyUpgraded() const noexcept;

  static void Register(platform::Registry& registry);
};

}  // namespace Prowler
