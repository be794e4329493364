#include "ui/SetNavigatorTarget.h"

#include "platform/core/Registry.h"
#include "ui/Navigator.h"

namespace Prowler {

void SetNavigatorTarget::Register(platform::Registry& r) {
  r.Component<SetNavigatorTarget>("Prowler::SetNavigatorTarget")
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
