/*
 * Reads the current and next steps of a car's upgrade ladder by value and registers both record
 * types.
 */
#include "vehicles/CarSpecs.h"

#include "platform/core/Registry.h"

namespace Prowler {

UpgradeLevel CarSpecs::getCurrentUpgradeValues() const {
  return Upgrades.at(static_cast<std::size_t>(CurrentUpgradeLevel));
}

std::optional<UpgradeLevel> CarSpecs::getNextUpgradeValues() const {
  if (isFullyUpgraded()) return std::nullopt;
  return Upgrades.at(static_cast<std::size_t>(CurrentUpgradeLevel + 1));
}

// With four steps, level 2 gives 3 >= 4, false, so step 3 is still to come; level 3 gives 4 >= 4,
// true. An empty ladder counts as full, which keeps getNextUpgradeValues from indexing it.
bool CarSpecs::isFullyUpgraded() const noexcept {
  return CurrentUpgradeLevel + 1 >= static_cast<int>(Upgrades.size());
}

void CarSpecs::Register(platform::Registry& r) {
  r.Record<UpgradeLevel>("Prowler::UpgradeLevel")
      .Field("Accelration", &UpgradeLevel::Accelration)
      .Field("TopSpeed", &UpgradeLevel::TopSpeed)
      .Field("BrakeForce", &UpgradeLevel::BrakeForce)
      .Field("Sheild", &UpgradeLevel::Sheild)
      .Field("UpgradePrice", &UpgradeLevel::UpgradePrice);
  r.Record<CarSpecs>("Prowler::CarSpecs")
      .Field("CurrentUpgradeLevel", &CarSpecs::CurrentUpgradeLevel)
      .Field("Upgrades", &CarSpecs::Upgrades);
}

}  // namespace Prowler
