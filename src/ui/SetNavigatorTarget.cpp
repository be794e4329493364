#include "ui/SetNavigatorTarget.h"

#include "platform/core/Registry.h"
#include "ui/Navigator.h"

namespace Prowler {

void SetNavigatorTarget::Register(platform::Registry& r) {
  r.Component<SetNavigatorTarget>("Prowler::SetNavigatorTarget")
      // After the navigator's start, which clears the target, and after the level's, which hides
      // every task but the first: a task hidden there never starts its setter.
      .Priority(10)
      .Field("nav", &SetNavigatorTarget::nav).Needed()
      .Field("Target", &SetNavigatorTarget::Target)
      .Field("DistanceToHide", &SetNavigatorTarget::DistanceToHide);
}

void SetNavigatorTarget::Start() {
  Navigator* navigator = nav.Get();
  if (!navigator) return;
  navigator->SetTarget(Target);
  Navigator::SetTargetDistance(DistanceToHide);
}

}  // namespace Prowler
