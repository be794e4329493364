#include "flow/FlowTypes.h"

#include "flow/GameLevels.h"
#include "flow/SceneSwitcher.h"

namespace Prowler {

void RegisterFlowTypes(platform::Registry& registry) {
  SceneSwitcher::Register(registry);
  GameLevels::Register(registry);
}

void ResetFlowStatics() {
  SceneSwitcher::ResetStatics();
  GameLevels::ResetStatics();
}

}  // namespace Prowler
