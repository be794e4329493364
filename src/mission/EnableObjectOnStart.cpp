/*
 * Activates one referenced object from both OnEnable and Start; repeating it is harmless because
 * the same state is set, and an unset reference is skipped.
 */
#include "mission/EnableObjectOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace Prowler {

void EnableObjectOnStart::Register(platform::Registry& r) {
  r.Component<EnableObjectOnStart>("Prowler::EnableObjectOnStart").Field("diamond", &EnableObjectOnStart::diamond);
}

void EnableObjectOnStart::OnEnable() { ShowDiamond(); }

void EnableObjectOnStart::Start() { ShowDiamond(); }

void EnableObjectOnStart::ShowDiamond() {
  if (diamond) diamond->SetActive(true);
}

}  // namespace Prowler
